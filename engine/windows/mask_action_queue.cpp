#include "engine/windows/mask_action_queue.h"
#include "engine/windows/action_log.h"
#include "engine/windows/safe_action_data_access.h"

#include "platform/win/messages.h"
#include "platform/win/synchronization.h"

#include <deque>
#include <mutex>

namespace KorvaneWpfControls {

namespace {

// All input and posted messages wake the pumping wait.
constexpr win::DWORD WakeOnAllInput = 0x1CFF;

} // namespace

struct MaskActionQueue::Private {
    win::HANDLE m_ThreadGetsIdleEvent = nullptr;
    std::deque<KORWEN_TransferActionData> records; // newest at the front
    bool closed = false;
    mutable std::mutex idLock; // the id is read outside any queue scope
    WpfDialogID m_pDialogIdCopyForNonGuiThreadAccess{0, 0, 0};
};

MaskActionQueue::MaskActionQueue() : d(std::make_unique<Private>()) {
    d->m_ThreadGetsIdleEvent = win::CreateEventW(nullptr, win::TRUE, win::FALSE, nullptr);
}

MaskActionQueue::~MaskActionQueue() {
    if (d->m_ThreadGetsIdleEvent)
        win::CloseHandle(d->m_ThreadGetsIdleEvent);
}

win::HANDLE MaskActionQueue::IdleEvent() const {
    return d->m_ThreadGetsIdleEvent;
}

void MaskActionQueue::Push(const KORWEN_TransferActionData& record) {
    SafeActionDataAccess scope;
    if (!d->closed)
        d->records.push_front(record);
}

void MaskActionQueue::PushAndSignal(const KORWEN_TransferActionData& record) {
    // One scope for both: a waiter that took the record between a separate push and signal would find
    // the late signal after it reset the event, and wake with nothing queued.
    SafeActionDataAccess scope;
    if (d->closed)
        return;
    d->records.push_front(record);
    Signal();
}

void MaskActionQueue::Signal() {
    if (d->m_ThreadGetsIdleEvent)
        win::SetEvent(d->m_ThreadGetsIdleEvent);
}

int MaskActionQueue::Count() const {
    SafeActionDataAccess scope;
    return int(d->records.size());
}

void MaskActionQueue::Close() {
    {
        SafeActionDataAccess scope;
        d->closed = true;
        d->records.clear();
    }
    Signal();
}

bool MaskActionQueue::IsClosed() const {
    SafeActionDataAccess scope;
    return d->closed;
}

WpfDialogID MaskActionQueue::DialogId() const {
    std::lock_guard lock(d->idLock);
    return d->m_pDialogIdCopyForNonGuiThreadAccess;
}

void MaskActionQueue::SetDialogId(const WpfDialogID& id) {
    std::lock_guard lock(d->idLock);
    d->m_pDialogIdCopyForNonGuiThreadAccess = id;
}

int MaskActionQueue::WaitForNextAction(KORWEN_TransferActionData* out) {
    bool reset = false;
    {
        SafeActionDataAccess scope;
        if (d->closed)
            return 0;
        // Reset only here, where the queue was seen empty: a record pushed after this check sets the event
        // again, so it always wakes the wait below.
        if (d->records.empty() || !out) {
            win::ResetEvent(d->m_ThreadGetsIdleEvent);
            reset = true;
        }
    }
    if (reset)
        _msgWaitForEvent(d->m_ThreadGetsIdleEvent, true);

    SafeActionDataAccess scope;
    if (d->closed)
        return 0;
    if (!out || d->records.empty())
        return 1;
    *out = d->records.back();
    const WpfDialogID id = DialogId();
    ActionLog::WriteQueue(d->records, id.Tb, id.Folge);
    d->records.pop_back();
    return 1;
}

bool MaskActionQueue::_msgWaitForEvent(win::HANDLE event, bool pump) {
    if (!event)
        return false;
    if (!pump)
        return win::WaitForSingleObject(event, win::INFINITE) == win::WAIT_OBJECT_0;
    bool quitSeen = false;
    bool signalled = false;
    for (;;) {
        const win::DWORD r =
            win::MsgWaitForMultipleObjects(1, &event, win::FALSE, win::INFINITE, WakeOnAllInput);
        if (r == win::WAIT_OBJECT_0) {
            signalled = true;
            break;
        }
        if (r == win::WAIT_FAILED)
            break;
        win::MSG msg{};
        while (win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
            if (msg.message == win::WM_QUIT) {
                quitSeen = true;
                continue;
            }
            win::TranslateMessage(&msg);
            win::DispatchMessageW(&msg);
        }
    }
    if (quitSeen)
        win::PostQuitMessage(0);
    return signalled;
}

} // namespace KorvaneWpfControls
