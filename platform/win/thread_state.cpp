/*
 * Gives each thread a queue of calls from other threads and carries every such call to its
 * receiver and back. CallOnThread, or another caller of SendAndWait, links a SentMessage on its
 * own stack into the target's queue; RunOneSent on the target's thread runs it with KernelLock()
 * released, then marks it done and wakes the sender. A blocked sender runs its own incoming
 * messages meanwhile. The GUI thread is also woken through an event fd, whose notifier calls
 * PumpGuiThreadQueue from Qt's loop. ThreadState::Current creates a thread's state and
 * EndCurrentThread removes it.
 */
#include "platform/win/thread_state.h"

#include "platform/win/debug_output.h"
#include "platform/win/kernel_object.h"
#include "platform/win/messages.h"
#include "platform/win/window_table.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>

#include <atomic>
#include <exception>
#include <unordered_map>

#include <sys/eventfd.h>
#include <unistd.h>

namespace win::detail {

namespace {

// A thread whose oldest sent message has waited this long counts as not responding.
constexpr auto HungTimeout = std::chrono::seconds(5);

std::unordered_map<DWORD, ThreadState*>& Threads() {
    static auto* threads = new std::unordered_map<DWORD, ThreadState*>; // outlives thread-local clean-up
    return *threads;
}

// Starts at 1 because 0 in t_threadId means that the thread has no id yet.
std::atomic<DWORD> g_nextThreadId{1};
ThreadState* g_gui = nullptr; // guarded by KernelLock()
thread_local DWORD t_threadId = 0;

void ReportException(const char* what) {
    OutputDebugStringW((L"window procedure failed: " + QString::fromUtf8(what).toStdWString()).c_str());
}

} // namespace

// Allocated once and never freed, so that a thread cleaning up during process exit can still lock
// it.
std::mutex& KernelLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

DWORD CurrentThreadId() {
    if (t_threadId == 0)
        t_threadId = g_nextThreadId.fetch_add(1);
    return t_threadId;
}

DWORD ReserveThreadId() {
    return g_nextThreadId.fetch_add(1);
}

// Must run before the new thread asks for its id or state: CurrentThreadId would otherwise hand
// out a fresh number, and ThreadState keeps the id it finds when constructed.
void AdoptThreadId(DWORD id) {
    t_threadId = id;
}

// Ends the state when the thread's thread-locals are destroyed, for threads that did not call
// EndCurrentThread themselves. It stands outside the unnamed namespace because ThreadState names
// it as a friend in win::detail.
struct ThreadStateHolder {
    ThreadState* state = nullptr;
    ~ThreadStateHolder() {
        if (state)
            ThreadState::EndCurrentThread();
    }
};

namespace {
thread_local ThreadStateHolder t_state;
}

ThreadState::ThreadState() : m_id(CurrentThreadId()) {
    QCoreApplication* app = QCoreApplication::instance();
    // Decided once: a state created before the application object exists stays a worker's state.
    m_gui = app && QThread::currentThread() == app->thread();
    if (m_gui) {
        eventFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (eventFd >= 0) {
            auto* notifier = new QSocketNotifier(eventFd, QSocketNotifier::Read, app);
            const int fd = eventFd;
            QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd] {
                // One read returns the whole counter and resets it, so five wake-ups before the
                // loop gets here cost one pump. Without the read the descriptor would stay
                // readable and the notifier would keep firing.
                quint64 count = 0;
                [[maybe_unused]] const auto n = ::read(fd, &count, sizeof count);
                PumpGuiThreadQueue();
            });
        }
    }
}

ThreadState::~ThreadState() {
    if (eventFd >= 0)
        ::close(eventFd);
}

ThreadState& ThreadState::Current() {
    // Only the owning thread touches t_state, so this test needs no lock. The first call on a
    // thread takes KernelLock() itself and would deadlock if the caller already held it.
    if (!t_state.state) {
        auto* state = new ThreadState;
        KernelGuard lock(KernelLock());
        Threads()[state->m_id] = state;
        if (state->m_gui)
            g_gui = state;
        t_state.state = state;
    }
    return *t_state.state;
}

ThreadState* ThreadState::Find(DWORD id) {
    const auto it = Threads().find(id);
    return it == Threads().end() || it->second->ended ? nullptr : it->second;
}

void ThreadState::EndCurrentThread() {
    ThreadState* self = t_state.state;
    if (!self)
        return;
    {
        // Done under one hold of the lock, so other threads see either a live thread or none. The
        // null window matches every queued message, plain calls included.
        KernelGuard lock(KernelLock());
        self->ended = true;
        self->DropMessagesFor(nullptr);
        WindowTable::Instance().RemoveWindowsOf(*self);
        AbandonMutexesOf(self->m_id);
        Threads().erase(self->m_id);
        if (g_gui == self)
            g_gui = nullptr;
    }
    // Cleared first, so that the holder's destructor does not end the same state twice.
    t_state.state = nullptr;
    delete self;
}

ThreadState* ThreadState::Gui() {
    return g_gui;
}

void ThreadState::WakeWaiters() {
    for (const auto& [id, state] : Threads()) {
        if (state->waiting)
            state->Wake();
    }
}

void ThreadState::Enqueue(SentMessage& request) {
    request.next = nullptr;
    request.state = SentMessage::State::Queued;
    if (m_sentTail)
        m_sentTail->next = &request;
    else
        m_sentHead = &request;
    m_sentTail = &request;
    Wake();
}

void ThreadState::Unlink(SentMessage& request) {
    SentMessage* previous = nullptr;
    // Removing B from A, B leaves A as both head and tail. A request that is not queued changes
    // nothing.
    for (SentMessage* r = m_sentHead; r; previous = r, r = r->next) {
        if (r != &request)
            continue;
        (previous ? previous->next : m_sentHead) = r->next;
        if (m_sentTail == r)
            m_sentTail = previous;
        return;
    }
}

void ThreadState::DropMessagesFor(HWND hwnd) {
    SentMessage* r = m_sentHead;
    while (r) {
        SentMessage* next = r->next;
        // A plain call belongs to no window, so it is dropped only when the whole queue goes.
        if (!hwnd || (r->hwnd == hwnd && !r->call)) {
            Unlink(*r);
            r->state = SentMessage::State::Dropped;
            // The sender may stop spinning at this store, but it must take the lock before it
            // returns, so the request is still there for the wake-up below.
            r->finished.store(true, std::memory_order_release);
            r->sender->Wake();
        }
        r = next;
    }
}

bool ThreadState::RunOneSent(KernelGuard& lock) {
    SentMessage* request = m_sentHead;
    if (!request)
        return false;
    Unlink(*request);
    request->state = SentMessage::State::Running;
    RunningSlot slot{request};
    request->slot = &slot;
    // Copied while the lock is held: a sender that times out during the call takes the request
    // away with its stack frame.
    const HWND hwnd = request->hwnd;
    const UINT message = request->message;
    const WPARAM wParam = request->wParam;
    const LPARAM lParam = request->lParam;
    void (*call)(void*) = request->call;
    void* context = request->context;
    // This reference keeps the procedure alive if the window goes away during the call. When no
    // window is found, the message still completes, with result 0.
    std::shared_ptr<const WindowProc> proc;
    if (!call) {
        if (WindowRecord* record = WindowTable::Instance().Find(hwnd))
            proc = record->proc;
    }
    lock.unlock();
    LRESULT result = 0;
    try {
        if (call)
            call(context);
        else if (proc && *proc)
            result = (*proc)(hwnd, message, wParam, lParam);
    } catch (const std::exception& e) {
        ReportException(e.what());
    } catch (...) {
        ReportException("unknown exception");
    }
    lock.lock();
    // Null when the sender gave up during the call; the result then has nowhere to go.
    if (slot.request) {
        slot.request->result = result;
        slot.request->state = SentMessage::State::Done;
        slot.request->finished.store(true, std::memory_order_release);
        slot.request->sender->Wake();
    }
    return true;
}

// The head is the oldest queued message, so checking it is enough. A message already running has
// left the queue and does not count, however long it takes.
bool ThreadState::IsHung(std::chrono::steady_clock::time_point now) const {
    return m_sentHead && now - m_sentHead->queuedAt > HungTimeout;
}

void ThreadState::Wake() {
    // The GUI thread may be asleep in a send or in Qt's loop, so both are woken.
    wake.notify_all();
    if (m_gui)
        WakeGuiLoop();
}

void ThreadState::WakeGuiLoop() {
    if (eventFd < 0)
        return;
    const quint64 one = 1;
    // The result is ignored: this write fails only when the counter is full, and then the
    // descriptor is readable anyway.
    [[maybe_unused]] const auto n = ::write(eventFd, &one, sizeof one);
}

SendResult SendAndWait(KernelGuard& lock, ThreadState& self, ThreadState& target, SentMessage& request,
                       DWORD timeoutMs, UINT flags) {
    using Clock = std::chrono::steady_clock;
    // While a slow but responsive receiver works, a send that may outlast its time-out looks again now and
    // then whether the receiver has stopped responding.
    constexpr auto HungPoll = std::chrono::milliseconds(100);
    const auto start = Clock::now();
    // Judged before queuing, so only messages already waiting there count.
    if ((flags & SMTO_ABORTIFHUNG) && target.IsHung(start))
        return SendResult::TimedOut;
    request.sender = &self;
    request.queuedAt = start;
    target.Enqueue(request);
    const bool infinite = timeoutMs == INFINITE;
    const auto deadline = start + std::chrono::milliseconds(infinite ? 0 : timeoutMs);
    constexpr auto SenderSpin = std::chrono::microseconds(50);
    bool spun = false;
    for (;;) {
        if (request.state == SentMessage::State::Done)
            return SendResult::Done;
        if (request.state == SentMessage::State::Dropped)
            return SendResult::Dropped;
        // Serving messages sent to us keeps two threads that send to each other from deadlocking.
        if (self.RunOneSent(lock))
            continue;
        // A worker waits a few microseconds awake before it sleeps: most GUI-thread calls end by then, and
        // the sleep and wake-up would cost more than the call. The GUI thread never spins; it must pump.
        if (!spun && !self.IsGuiThread()) {
            spun = true;
            lock.unlock();
            // Needs no lock, as only the atomic flag is read. The state is then checked again
            // under the lock at the top of the loop.
            const auto spinEnd = Clock::now() + SenderSpin;
            while (!request.finished.load(std::memory_order_acquire) && Clock::now() < spinEnd)
                __builtin_ia32_pause();
            lock.lock();
            continue;
        }
        if (infinite) {
            self.wake.wait(lock);
            continue;
        }
        const auto now = Clock::now();
        if (now < deadline) {
            self.wake.wait_until(lock, deadline);
            continue;
        }
        // With a time-out of 200 ms, the sender looks again about every 100 ms after that and
        // gives up only once the target's oldest queued message has waited more than 5 seconds.
        if ((flags & SMTO_NOTIMEOUTIFNOTHUNG) && !target.IsHung(now)) {
            self.wake.wait_for(lock, HungPoll);
            continue;
        }
        // The request is about to leave the stack, so nothing may keep pointing to it: a queued
        // one is unlinked, a running one is cut off from its slot.
        if (request.state == SentMessage::State::Queued)
            target.Unlink(request);
        else if (request.slot)
            request.slot->request = nullptr; // the receiver drops the result
        return SendResult::TimedOut;
    }
}

constexpr auto GuiSpin = std::chrono::microseconds(20);

void PumpGuiThreadQueue() {
    ThreadState& self = ThreadState::Current();
    KernelGuard lock(KernelLock());
    bool ranSent = false;
    for (;;) {
        if (self.RunOneSent(lock)) {
            ranSent = true;
            continue;
        }
        if (ranSent) {
            // Senders often call again at once (a legacy mask asks item after item): stay awake briefly
            // for the next one instead of sleeping in the event loop and being woken again.
            ranSent = false;
            const auto spinEnd = std::chrono::steady_clock::now() + GuiSpin;
            // The lock is released between looks, because a sender needs it to queue anything.
            while (!self.HasSent() && std::chrono::steady_clock::now() < spinEnd) {
                lock.unlock();
                for (int i = 0; i < 64; ++i)
                    __builtin_ia32_pause();
                lock.lock();
            }
            if (self.HasSent())
                continue;
        }
        // Messages posted to the thread rather than to a window stay in the queue. One window
        // message is taken per round, so sent messages run before each of them.
        auto it = self.posted.begin();
        while (it != self.posted.end() && !it->hwnd)
            ++it;
        if (it == self.posted.end())
            return;
        MSG message = *it;
        self.posted.erase(it);
        lock.unlock();
        try {
            DispatchMessageW(&message);
        } catch (const std::exception& e) {
            ReportException(e.what());
        } catch (...) {
            ReportException("unknown exception");
        }
        lock.lock();
    }
}

bool CallOnThread(ThreadState& target, void (*call)(void*), void* context) {
    ThreadState& self = ThreadState::Current();
    // Waiting for one's own queue is needless here, so the call runs directly, without the lock.
    if (&self == &target) {
        call(context);
        return true;
    }
    KernelGuard lock(KernelLock());
    // The lock is held from this check until SendAndWait has queued the request, so the target
    // cannot end in between.
    if (target.ended)
        return false;
    SentMessage request;
    request.call = call;
    request.context = context;
    return SendAndWait(lock, self, target, request, INFINITE, SMTO_NORMAL) == SendResult::Done;
}

} // namespace win::detail
