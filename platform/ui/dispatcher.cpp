/*
 * Queues calls per thread and runs them on that thread's Qt event loop. Post stores an item and,
 * unless it is idle work, sends a wake event; the pump turns that into a zero timer, whose timeout
 * drains the queue through Take and RunOne. Idle items use a second zero timer. Invoke from
 * another thread blocks on a Waiter until RunOne, a refused Post or the destructor releases it.
 * The queue is shared between threads under its mutex.
 */
#include "platform/ui/dispatcher.h"

#include "platform/runtime/exceptions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <deque>

namespace ui {

namespace {

const QEvent::Type WakeEvent = QEvent::Type(QEvent::registerEventType());

// Background, one step above ContextIdle, already counts as ordinary work.
bool IsIdle(DispatcherPriority p) {
    return p <= DispatcherPriority::ContextIdle;
}

// A caller blocked in Invoke from another thread waits on this.
struct Waiter {
    QMutex mutex;
    QWaitCondition done;
    bool finished = false;
    std::exception_ptr error;
};

struct Item {
    std::function<void()> call;
    DispatcherPriority priority;
    quint64 order;
    std::shared_ptr<Waiter> waiter;
};

struct Registry {
    QMutex mutex;
    QHash<QThread*, Dispatcher*> byThread;
};

Registry& Dispatchers() {
    static Registry* registry = new Registry; // reachable until the last thread ends
    return *registry;
}

// Stores the error and the flag under the waiter's mutex, so the woken thread reads a complete
// result. Calls from BeginInvoke have no waiter and need no release.
void Release(const std::shared_ptr<Waiter>& waiter, std::exception_ptr error) {
    if (!waiter)
        return;
    QMutexLocker lock(&waiter->mutex);
    waiter->error = std::move(error);
    waiter->finished = true;
    waiter->done.wakeAll();
}

} // namespace

// Lives in the owner thread and receives the wake events; the idle timer runs idle calls when the
// thread's event queue is empty.
class DispatcherPump : public QObject {
public:
    explicit DispatcherPump(std::function<void()> run) : m_run(std::move(run)) {}
    bool event(QEvent* e) override {
        if (e->type() != WakeEvent)
            return QObject::event(e);
        m_run();
        return true;
    }

private:
    std::function<void()> m_run;
};

struct Dispatcher::Private {
    Dispatcher* owner = nullptr;
    QThread* thread = nullptr;
    QMutex mutex;
    std::deque<Item> items;
    quint64 next = 0;
    // Set while a wake is on its way: three posts in a row send one event, and the drain that
    // follows takes all three.
    bool wakePosted = false;
    bool running = false;
    int disabled = 0; // owner thread only: DispatcherProcessingDisabled scopes alive
    std::unique_ptr<DispatcherPump> pump;
    // Queued calls run from this zero timer, not inside the wake event: a call that runs a modal loop must
    // let the events posted meanwhile (later wakes) through, which Qt holds back during the delivery of a
    // posted event.
    std::unique_ptr<QTimer> run;
    std::unique_ptr<QTimer> idle;

    // Takes the first item of the highest priority, idle ones only when `idle` is set.
    bool Take(Item& out, bool idlePass) {
        QMutexLocker lock(&mutex);
        auto best = items.end();
        for (auto it = items.begin(); it != items.end(); ++it) {
            if (IsIdle(it->priority) != idlePass)
                continue;
            // Only a strictly higher priority replaces the candidate, so equals keep queue order:
            // Normal A, Render B, Normal C run as A, C, B.
            if (best == items.end() || it->priority > best->priority)
                best = it;
        }
        if (best == items.end())
            return false;
        out = std::move(*best);
        items.erase(best);
        return true;
    }
    bool HasIdle() {
        QMutexLocker lock(&mutex);
        return std::any_of(items.begin(), items.end(), [](const Item& i) { return IsIdle(i.priority); });
    }
    // Runs the call with the queue mutex free, so it may post further calls. An exception goes to
    // the blocked caller if there is one, else to the UnhandledException handlers, else to the
    // log.
    void RunOne(Item& item) {
        try {
            item.call();
            Release(item.waiter, nullptr);
        } catch (...) {
            if (item.waiter) {
                Release(item.waiter, std::current_exception());
            } else if (!owner->UnhandledException.IsEmpty()) {
                owner->UnhandledException.Raise(std::current_exception());
            } else {
                try {
                    throw;
                } catch (const std::exception& e) {
                    qWarning("A queued dispatcher call failed: %s", e.what());
                } catch (...) {
                    qWarning("A queued dispatcher call failed.");
                }
            }
        }
    }
    void RunQueued() {
        {
            QMutexLocker lock(&mutex);
            // Cleared before draining, so that a call posted from now on sends its own wake.
            // Otherwise calls posted while a queued call runs a nested loop would wait until that
            // call returned.
            wakePosted = false;
        }
        if (disabled > 0)
            return; // picked up again when the processing is enabled
        Item item;
        while (Take(item, false))
            RunOne(item);
        if (HasIdle() && !idle->isActive())
            idle->start();
    }
    void RunIdle() {
        if (disabled > 0)
            return;
        // Runs one call per timeout, which gives the event loop a turn between idle calls.
        Item item;
        // Anything not idle queued meanwhile runs first.
        if (Take(item, false) || Take(item, true))
            RunOne(item);
        if (HasIdle())
            idle->start();
    }
    void Post(Item item) {
        QMutexLocker lock(&mutex);
        // No pump means the destructor has taken it down. The waiter must get an error here, since
        // nothing would run the call and Invoke would block forever.
        if (!pump) {
            lock.unlock();
            Release(item.waiter, std::make_exception_ptr(runtime::InvalidOperationException(
                                     QStringLiteral("The dispatcher has ended."))));
            return;
        }
        item.order = next++;
        const bool isIdle = IsIdle(item.priority);
        items.push_back(std::move(item));
        if (isIdle) {
            // A QTimer can be started only from its own thread, so the start is carried there; on
            // the owner thread it happens at once.
            QMetaObject::invokeMethod(idle.get(), [t = idle.get()] {
                if (!t->isActive())
                    t->start();
            });
            return;
        }
        if (!wakePosted) {
            wakePosted = true;
            QCoreApplication::postEvent(pump.get(), new QEvent(WakeEvent));
        }
    }
};

// The timers and the pump belong to the thread that creates them, so this must run on the owner
// thread. The lambdas hold a bare pointer because a shared one would keep the state alive through
// itself.
Dispatcher::Dispatcher() : d(std::make_shared<Private>()) {
    d->owner = this;
    d->thread = QThread::currentThread();
    Private* p = d.get();
    d->run = std::make_unique<QTimer>();
    d->run->setSingleShot(true);
    d->run->setInterval(0);
    QObject::connect(d->run.get(), &QTimer::timeout, d->run.get(), [p] { p->RunQueued(); });
    d->pump = std::make_unique<DispatcherPump>([p] { p->run->start(); });
    d->idle = std::make_unique<QTimer>();
    d->idle->setSingleShot(true);
    d->idle->setInterval(0);
    QObject::connect(d->idle.get(), &QTimer::timeout, d->idle.get(), [p] { p->RunIdle(); });
}

Dispatcher::~Dispatcher() {
    {
        QMutexLocker lock(&Dispatchers().mutex);
        Dispatchers().byThread.remove(d->thread);
    }
    std::deque<Item> left;
    {
        QMutexLocker lock(&d->mutex);
        left.swap(d->items);
    }
    for (Item& item : left) {
        Release(item.waiter, std::make_exception_ptr(runtime::InvalidOperationException(
                                 QStringLiteral("The dispatcher ended before the call could run."))));
    }
    QMutexLocker lock(&d->mutex);
    // Reset under the mutex because Post tests the pump under it and so sees either a live pump or
    // none.
    d->pump.reset();
    d->run.reset();
    d->idle.reset();
}

Dispatcher& Dispatcher::CurrentDispatcher() {
    // One per thread, ended with the thread.
    thread_local std::unique_ptr<Dispatcher> current;
    if (!current) {
        current.reset(new Dispatcher);
        QMutexLocker lock(&Dispatchers().mutex);
        Dispatchers().byThread.insert(QThread::currentThread(), current.get());
    }
    return *current;
}

Dispatcher* Dispatcher::FromThread(QThread* thread) {
    QMutexLocker lock(&Dispatchers().mutex);
    return Dispatchers().byThread.value(thread, nullptr);
}

bool Dispatcher::CheckAccess() const {
    return QThread::currentThread() == d->thread;
}

QThread* Dispatcher::Thread() const {
    return d->thread;
}

void Dispatcher::Invoke(const std::function<void()>& call, DispatcherPriority priority) {
    if (!call)
        return;
    // Waiting here would never end, as only this thread runs the queue. The call therefore goes
    // ahead of everything queued, whatever its priority.
    if (CheckAccess()) {
        call();
        return;
    }
    auto waiter = std::make_shared<Waiter>();
    // The state is shared, so a dispatcher that ends while we wait still releases us.
    std::shared_ptr<Private> keep = d;
    keep->Post({call, priority, 0, waiter});
    QMutexLocker lock(&waiter->mutex);
    // The flag covers a spurious wake-up and a call that finished before this thread took the
    // mutex.
    while (!waiter->finished)
        waiter->done.wait(&waiter->mutex);
    if (waiter->error)
        std::rethrow_exception(waiter->error);
}

void Dispatcher::BeginInvoke(std::function<void()> call, DispatcherPriority priority) {
    if (call)
        d->Post({std::move(call), priority, 0, nullptr});
}

void Dispatcher::PushFrame(DispatcherFrame& frame) {
    if (!CheckAccess())
        throw runtime::InvalidOperationException(
            QStringLiteral("A dispatcher frame can be pushed only on the dispatcher's own thread."));
    if (d->disabled > 0)
        throw runtime::InvalidOperationException(QStringLiteral(
            "Dispatcher processing has been suspended, but messages are still being processed."));
    while (frame.Continue)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

DispatcherProcessingDisabled Dispatcher::DisableProcessing() {
    if (!CheckAccess())
        throw runtime::InvalidOperationException(
            QStringLiteral("The processing of a dispatcher can be disabled only on its own thread."));
    // A count lets scopes overlap: with two alive, ending one leaves 1 and processing stays off.
    ++d->disabled;
    return DispatcherProcessingDisabled(this);
}

bool Dispatcher::IsProcessingDisabled() const {
    return d->disabled > 0;
}

DispatcherProcessingDisabled::DispatcherProcessingDisabled(DispatcherProcessingDisabled&& other) noexcept
    : m_dispatcher(other.m_dispatcher) {
    // Emptied so that only the new object lowers the count.
    other.m_dispatcher = nullptr;
}

DispatcherProcessingDisabled::~DispatcherProcessingDisabled() {
    if (!m_dispatcher)
        return;
    Dispatcher::Private& p = *m_dispatcher->d;
    if (--p.disabled == 0) {
        QMutexLocker lock(&p.mutex);
        // A wake that arrived during the suspension was used up without running anything, so
        // waiting items need a new one. RunQueued then also restarts the idle timer if only idle
        // items are left.
        if (!p.items.empty() && !p.wakePosted && p.pump) {
            p.wakePosted = true;
            // Out of memory in a destructor ends the process, as it would anywhere else in Qt.
            QCoreApplication::postEvent(p.pump.get(),
                                        new QEvent(WakeEvent)); // NOLINT(bugprone-unhandled-exception-at-new)
        }
    }
}

} // namespace ui
