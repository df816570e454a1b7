/*
 * Builds events, mutexes and waits on KernelObjects that handles lead to, all under one kernel
 * lock. Wait is the centre: it resolves its handles once, then loops between trying to take the
 * objects, serving messages and sleeping with the lock released. SetEvent and ReleaseMutex only
 * change an object's state and call WakeWaiters; no object is handed to a chosen thread, and a
 * woken thread has to try for it again.
 */
#include "platform/win/synchronization.h"

#include "platform/win/kernel_object.h"
#include "platform/win/thread_state.h"
#include "platform/win/threads.h"
#include "platform/win/wide_text.h"

#include <QAbstractEventDispatcher>
#include <QTimer>

#include <array>
#include <chrono>
#include <limits>
#include <optional>

namespace win {

using detail::HandleTable;
using detail::KernelGuard;
using detail::KernelLock;
using detail::KernelObject;
using detail::ThreadState;

namespace {

// Posted messages count as input for every mask bit except "sent messages only".
constexpr DWORD PostedMessageBits = QS_ALLINPUT & ~QS_SENDMESSAGE;

// Only looks and changes nothing, so Acquire must follow under the same lock. A mutex is also free
// to the thread that already owns it, which makes nested waits succeed; owner 0 means nobody.
bool IsSignalledFor(const KernelObject& object, DWORD thread) {
    switch (object.kind) {
    case KernelObject::Kind::Mutex:
        return object.owner == 0 || object.owner == thread;
    case KernelObject::Kind::Event:
    case KernelObject::Kind::Thread:
        return object.signalled;
    }
    return false;
}

// Takes the object for the waiter: an auto-reset event resets, a mutex gains an owner. Returns true when
// a mutex was abandoned by its last owner.
bool Acquire(KernelObject& object, DWORD thread) {
    // The first waiter to get here uses up the signal, so one SetEvent on an auto-reset event lets
    // one wait through.
    if (object.kind == KernelObject::Kind::Event && !object.manualReset)
        object.signalled = false;
    if (object.kind != KernelObject::Kind::Mutex)
        return false;
    object.owner = thread;
    // Each successful wait adds one, and the owner must call ReleaseMutex as often.
    ++object.recursion;
    const bool abandoned = object.abandoned;
    // Cleared so that only the first new owner hears of the abandonment.
    object.abandoned = false;
    return abandoned;
}

using Objects = std::array<std::shared_ptr<KernelObject>, MAXIMUM_WAIT_OBJECTS>;

// The wait's result when it is satisfied now, else WAIT_TIMEOUT.
DWORD TryAcquire(Objects& objects, DWORD count, bool waitAll, DWORD thread) {
    if (waitAll) {
        // A first pass only tests and a second one takes. If an event is set but a mutex is busy,
        // the event keeps its signal.
        for (DWORD i = 0; i < count; ++i) {
            if (!IsSignalledFor(*objects[i], thread))
                return WAIT_TIMEOUT;
        }
        bool abandoned = false;
        // Acquire stands left of the ||; on the right it would be skipped, and the object not
        // taken, once one mutex was found abandoned.
        for (DWORD i = 0; i < count; ++i)
            abandoned = Acquire(*objects[i], thread) || abandoned;
        return abandoned ? WAIT_ABANDONED_0 : WAIT_OBJECT_0;
    }
    // The lowest ready index wins: with objects 1 and 3 ready the result is WAIT_OBJECT_0 + 1, and
    // object 3 is left as it was.
    for (DWORD i = 0; i < count; ++i) {
        if (IsSignalledFor(*objects[i], thread))
            return (Acquire(*objects[i], thread) ? WAIT_ABANDONED_0 : WAIT_OBJECT_0) + i;
    }
    return WAIT_TIMEOUT;
}

DWORD Wait(DWORD count, const HANDLE* handles, bool waitAll, DWORD milliseconds, bool messages,
           DWORD wakeMask) {
    // Without handles a wait makes sense only for messages.
    if (count > MAXIMUM_WAIT_OBJECTS || (count > 0 && !handles) || (count == 0 && !messages)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    ThreadState& self = ThreadState::Current();
    // Only the GUI thread with a Qt dispatcher pumps events; other threads sleep on their `wake`.
    const bool pumpQt = messages && self.IsGuiThread() && QAbstractEventDispatcher::instance();
    using Clock = std::chrono::steady_clock;
    const bool infinite = milliseconds == INFINITE;
    // For an infinite wait this value is never read.
    const auto deadline = Clock::now() + std::chrono::milliseconds(infinite ? 0 : milliseconds);
    std::optional<QTimer> timeout; // makes a Qt pump return at the deadline
    if (pumpQt && !infinite) {
        timeout.emplace();
        timeout->setSingleShot(true);
        // QTimer takes an int, so longer times are cut to its maximum.
        timeout->start(int(std::min<DWORD>(milliseconds, DWORD(std::numeric_limits<int>::max()))));
    }

    Objects objects;
    KernelGuard lock(KernelLock());
    for (DWORD i = 0; i < count; ++i) {
        // The shared pointers last for the whole wait, so an object stays alive even if another
        // thread closes its handle meanwhile.
        objects[i] = HandleTable::Instance().Find(handles[i]);
        if (!objects[i]) {
            SetLastError(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
    }
    for (;;) {
        // Tried before the clock is checked, so 0 milliseconds works as a poll: a ready object is
        // taken, otherwise WAIT_TIMEOUT comes back.
        const DWORD result = TryAcquire(objects, count, waitAll, self.Id());
        if (result != WAIT_TIMEOUT)
            return result;
        if (messages) {
            // After a sent message the objects are tried again, since its handler may have changed
            // them.
            if (self.RunOneSent(lock))
                continue;
            // The message stays queued for the caller to fetch. With two handles the result is
            // WAIT_OBJECT_0 + 2.
            if ((wakeMask & PostedMessageBits) && !self.posted.empty())
                return WAIT_OBJECT_0 + count;
        }
        if (!infinite && Clock::now() >= deadline)
            return WAIT_TIMEOUT;
        // Set while the lock is held, so a thread that signals an object afterwards finds it set.
        self.waiting = true;
        if (pumpQt) {
            // Handlers run by the pump may call back into these functions, and other threads need
            // the lock to signal anything.
            lock.unlock();
            QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents |
                                                                QEventLoop::WaitForMoreEvents);
            lock.lock();
        } else if (infinite) {
            // Waking up proves nothing by itself; the loop goes round and tests everything again.
            self.wake.wait(lock);
        } else {
            self.wake.wait_until(lock, deadline);
        }
        self.waiting = false;
    }
}

// Call with the kernel lock held. An unknown handle and one of another kind both give null, which
// callers report as ERROR_INVALID_HANDLE.
std::shared_ptr<KernelObject> FindKind(HANDLE handle, KernelObject::Kind kind) {
    auto object = HandleTable::Instance().Find(handle);
    return object && object->kind == kind ? object : nullptr;
}

} // namespace

// The name is ignored, so two calls with the same name give two separate events.
HANDLE CreateEventW(void*, BOOL manualReset, BOOL initialState, const wchar_t*) {
    auto object = std::make_shared<KernelObject>();
    object->kind = KernelObject::Kind::Event;
    object->manualReset = manualReset != FALSE;
    object->signalled = initialState != FALSE;
    KernelGuard lock(KernelLock());
    return HandleTable::Instance().Add(std::move(object));
}

BOOL SetEvent(HANDLE event) {
    KernelGuard lock(KernelLock());
    const auto object = FindKind(event, KernelObject::Kind::Event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Signals are not counted: setting an event twice before a wait equals setting it once.
    object->signalled = true;
    ThreadState::WakeWaiters();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    KernelGuard lock(KernelLock());
    const auto object = FindKind(event, KernelObject::Kind::Event);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Clearing a signal cannot satisfy a wait, so nobody is woken.
    object->signalled = false;
    return TRUE;
}

HANDLE CreateMutexW(void*, BOOL initialOwner, const wchar_t* name) {
    const QString mutexName = FromWide(name);
    const DWORD thread = GetCurrentThreadId();
    KernelGuard lock(KernelLock());
    auto& table = HandleTable::Instance();
    if (!mutexName.isEmpty()) {
        // The caller gets a new handle to the existing mutex, and initialOwner has no effect;
        // ERROR_ALREADY_EXISTS tells the two outcomes apart.
        if (auto existing = table.FindNamed(mutexName)) {
            SetLastError(ERROR_ALREADY_EXISTS);
            return table.Add(std::move(existing));
        }
    }
    auto object = std::make_shared<KernelObject>();
    object->kind = KernelObject::Kind::Mutex;
    object->name = mutexName;
    if (initialOwner) {
        object->owner = thread;
        object->recursion = 1;
    }
    // Must come before the final Add, which moves `object` away.
    if (!mutexName.isEmpty())
        table.AddNamed(object);
    // Clears any older error, so that a caller testing for ERROR_ALREADY_EXISTS is not misled.
    SetLastError(ERROR_SUCCESS);
    return table.Add(std::move(object));
}

BOOL ReleaseMutex(HANDLE mutex) {
    const DWORD thread = GetCurrentThreadId();
    KernelGuard lock(KernelLock());
    const auto object = FindKind(mutex, KernelObject::Kind::Mutex);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (object->owner != thread) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    // After two waits by the owner, the first release leaves the mutex owned and the second frees
    // it and wakes the waiters.
    if (--object->recursion == 0) {
        object->owner = 0;
        ThreadState::WakeWaiters();
    }
    return TRUE;
}

BOOL CloseHandle(HANDLE handle) {
    KernelGuard lock(KernelLock());
    if (HandleTable::Instance().Close(handle))
        return TRUE;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds) {
    // Neither messages nor Qt events are handled here, so a GUI thread stands still until the wait
    // ends.
    return Wait(1, &handle, false, milliseconds, false, 0);
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds,
                                DWORD wakeMask) {
    return Wait(count, handles, waitAll != FALSE, milliseconds, true, wakeMask);
}

} // namespace win
