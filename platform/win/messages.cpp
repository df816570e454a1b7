/*
 * Delivers messages to window procedures along two paths. A send calls the procedure directly when
 * the window belongs to the calling thread, and otherwise waits for the owning thread to run it. A
 * post appends to the target thread's queue, from which PeekMessageW and GetMessageW take it for
 * DispatchMessageW to run. KernelLock() guards the window records and the queues, and is released
 * before a procedure is called directly from here.
 */
#include "platform/win/messages.h"

#include "platform/win/synchronization.h"
#include "platform/win/thread_state.h"
#include "platform/win/threads.h"
#include "platform/win/window_table.h"

#include <chrono>

namespace win {

using detail::KernelGuard;
using detail::KernelLock;
using detail::SendResult;
using detail::SentMessage;
using detail::ThreadState;
using detail::WindowRecord;
using detail::WindowTable;

namespace {

const HWND ThreadMessagesOnly = reinterpret_cast<HWND>(LONG_PTR(-1));

DWORD Now() {
    using namespace std::chrono;
    // Cut to 32 bits, so the count wraps after about 49.7 days; compare times by unsigned
    // difference.
    return DWORD(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool Matches(const MSG& m, HWND hwnd, UINT first, UINT last) {
    if (hwnd == ThreadMessagesOnly ? m.hwnd != nullptr : (hwnd && m.hwnd != hwnd))
        return false;
    // Both bounds are inclusive; 0 and 0 switch the filter off, while 0 and 5 let through 0 to 5.
    return (first == 0 && last == 0) || (m.message >= first && m.message <= last);
}

// Sends one message; false with the last error set when it did not run.
bool Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, DWORD timeoutMs,
          LRESULT& result) {
    result = 0;
    ThreadState& self = ThreadState::Current();
    KernelGuard lock(KernelLock());
    WindowRecord* record = WindowTable::Instance().Find(hwnd);
    if (!record || !record->thread || record->thread->ended) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    }
    if (record->thread == &self) {
        // The shared pointer keeps the procedure alive if it destroys its own window, and
        // unlocking lets it send or post in turn.
        const auto proc = record->proc;
        lock.unlock();
        result = proc && *proc ? (*proc)(hwnd, message, wParam, lParam) : 0;
        return true;
    }
    SentMessage request;
    request.hwnd = hwnd;
    request.message = message;
    request.wParam = wParam;
    request.lParam = lParam;
    switch (detail::SendAndWait(lock, self, *record->thread, request, timeoutMs, flags)) {
    case SendResult::Done:
        result = request.result;
        return true;
    case SendResult::Dropped:
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return false;
    case SendResult::TimedOut:
        SetLastError(ERROR_TIMEOUT);
        return false;
    }
    return false;
}

// KernelLock() must be held. Without the wake a thread blocked in a wait would not notice the new
// message.
bool Post(ThreadState& target, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    target.posted.push_back(MSG{hwnd, message, wParam, lParam, Now(), POINT{}});
    target.Wake();
    return true;
}

} // namespace

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    Send(hwnd, message, wParam, lParam, SMTO_NORMAL, INFINITE, result);
    return result;
}

LRESULT SendMessageTimeoutW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT timeoutMs,
                            DWORD_PTR* result) {
    LRESULT value = 0;
    const bool ok = Send(hwnd, message, wParam, lParam, flags, timeoutMs, value);
    // Written on failure too, where it is 0, because Send clears its result first.
    if (result)
        *result = DWORD_PTR(value);
    return ok ? TRUE : FALSE;
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ThreadState& self = ThreadState::Current();
    KernelGuard lock(KernelLock());
    if (!hwnd)
        return Post(self, nullptr, message, wParam, lParam) ? TRUE : FALSE;
    WindowRecord* record = WindowTable::Instance().Find(hwnd);
    if (!record || !record->thread || record->thread->ended) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return Post(*record->thread, hwnd, message, wParam, lParam) ? TRUE : FALSE;
}

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    KernelGuard lock(KernelLock());
    ThreadState* target = ThreadState::Find(threadId);
    if (!target) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return Post(*target, nullptr, message, wParam, lParam) ? TRUE : FALSE;
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    ThreadState& self = ThreadState::Current();
    KernelGuard lock(KernelLock());
    // Sent messages go first, and their procedures may post; the search starts only afterwards, so
    // it sees those posts and its iterators stay valid.
    while (self.RunOneSent(lock)) {
    }
    for (auto it = self.posted.begin(); it != self.posted.end(); ++it) {
        if (!Matches(*it, hwnd, first, last))
            continue;
        if (msg)
            *msg = *it;
        // Erasing invalidates the iterator, so the search must return straight after.
        if (remove & PM_REMOVE)
            self.posted.erase(it);
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessageW(MSG* msg, HWND hwnd, UINT first, UINT last) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    // The wait can end for a sent message or for one the filter rejects, so only a successful peek
    // leaves the loop.
    while (!PeekMessageW(msg, hwnd, first, last, PM_REMOVE))
        MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT);
    return msg->message == WM_QUIT ? 0 : 1;
}

BOOL TranslateMessage(const MSG*) {
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* msg) {
    if (!msg || !msg->hwnd)
        return 0;
    // Copied under the lock and called after it, as in Send; a window destroyed meanwhile does not
    // take its procedure away.
    std::shared_ptr<const WindowProc> proc;
    {
        KernelGuard lock(KernelLock());
        if (WindowRecord* record = WindowTable::Instance().Find(msg->hwnd))
            proc = record->proc;
    }
    return proc && *proc ? (*proc)(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
}

void PostQuitMessage(int exitCode) {
    ThreadState& self = ThreadState::Current();
    KernelGuard lock(KernelLock());
    // Queued behind earlier posts, so a plain GetMessageW loop handles those before it ends.
    Post(self, nullptr, WM_QUIT, WPARAM(exitCode), 0);
}

} // namespace win
