#pragma once

// Internal to platform/win: the per-thread message queue and the one lock behind windows, queues and
// waitable objects.

#include "platform/win/types.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace win::detail {

class ThreadState;
struct SentMessage;

// Guards the window table, every thread's queue and every waitable object. Never held while a window
// procedure or any other outside code runs.
std::mutex& KernelLock();
using KernelGuard = std::unique_lock<std::mutex>;

// Lives on the receiver's stack while it runs a sent message. A sender that gives up (time-out) clears
// `request`, so the receiver then drops its result instead of writing into a stack frame that is gone.
struct RunningSlot {
    SentMessage* request = nullptr;
};

// One synchronous message (or a plain call) on its way to another thread. It lives on the sender's stack
// for the whole send, so the send path allocates nothing.
struct SentMessage {
    enum class State { Queued, Running, Done, Dropped };
    SentMessage* next = nullptr;
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    void (*call)(void*) = nullptr; // set instead of a window: run this on the receiving thread
    void* context = nullptr;
    LRESULT result = 0;
    ThreadState* sender = nullptr;
    RunningSlot* slot = nullptr;
    State state = State::Queued;
    // Set with the state Done or Dropped, so that a sender may spin on it briefly without the lock.
    std::atomic<bool> finished{false};
    std::chrono::steady_clock::time_point queuedAt;
};

// The message queue of one thread: sent messages waiting to run, posted messages, and the wake-up of a
// thread blocked in a send or a wait. All members are guarded by KernelLock().
class ThreadState {
public:
    // The calling thread's state, created on first use.
    static ThreadState& Current();
    // The state of a live thread by id; null for an unknown or ended thread. Lock held.
    static ThreadState* Find(DWORD id);
    // Marks the calling thread's queue ended: its windows are retired and its queued senders released.
    static void EndCurrentThread();
    // The GUI thread's state, once it has one; null before. Lock held.
    static ThreadState* Gui();
    // Wakes every thread blocked in a wait, so that it looks at its objects again. Lock held.
    static void WakeWaiters();

    DWORD Id() const { return m_id; }
    bool IsGuiThread() const { return m_gui; }

    // Queues a sent message and wakes the thread. Lock held.
    void Enqueue(SentMessage& request);
    // Removes a queued (not yet running) message. Lock held.
    void Unlink(SentMessage& request);
    // Drops every queued message for `hwnd` and releases its senders. Lock held.
    void DropMessagesFor(HWND hwnd);
    // Runs one queued sent message, releasing the lock around the window procedure. Returns false when none
    // was queued. Call on this state's own thread with the lock held.
    bool RunOneSent(KernelGuard& lock);
    // True when a sent message has waited longer than the hung time-out. Lock held.
    bool IsHung(std::chrono::steady_clock::time_point now) const;
    bool HasSent() const { return m_sentHead != nullptr; }

    // Wakes this thread from a send, a wait or (the GUI thread) the Qt event loop. Lock held or not.
    void Wake();
    // Makes the GUI thread's Qt loop process its queue (event fd). Lock held or not.
    void WakeGuiLoop();

    std::deque<MSG> posted;       // posted messages, oldest first
    std::condition_variable wake; // a blocked send or wait sleeps here
    bool waiting = false;         // blocked in a wait on objects or messages
    bool ended = false;
    int eventFd = -1; // GUI thread: wakes the Qt loop

private:
    ThreadState();
    ~ThreadState();
    friend struct ThreadStateHolder;

    DWORD m_id;
    bool m_gui = false;
    SentMessage* m_sentHead = nullptr;
    SentMessage* m_sentTail = nullptr;
};

// Thread ids are small numbers handed out once per thread and never reused.
DWORD CurrentThreadId();
// Hands out the id of a thread about to start; that thread adopts it first thing.
DWORD ReserveThreadId();
void AdoptThreadId(DWORD id);

enum class SendResult { Done, Dropped, TimedOut };
// Queues `request` to `target` and blocks until it ran, was dropped (its window died) or timed out
// (SMTO_* flags honoured). Processes messages sent to the caller meanwhile. Lock held; `self` is the caller.
SendResult SendAndWait(KernelGuard& lock, ThreadState& self, ThreadState& target, SentMessage& request,
                       DWORD timeoutMs, UINT flags);

// Processes every sent message and dispatches posted window messages of the GUI thread: the Qt loop's
// part of the message loop. Called by the GUI thread's socket notifier.
void PumpGuiThreadQueue();

// Runs `call(context)` on the thread `target` and returns after it ran; false when the thread is gone.
// The caller keeps processing messages sent to its own thread meanwhile.
bool CallOnThread(ThreadState& target, void (*call)(void*), void* context);

} // namespace win::detail
