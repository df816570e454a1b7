#pragma once

#include "platform/export.h"
#include "platform/ui/event.h"

#include <exception>
#include <functional>
#include <memory>

class QThread;

namespace ui {

// Order in which queued calls run, highest first. The idle priorities run only when nothing else waits
// in the dispatcher or Qt's event queue.
enum class DispatcherPriority {
    SystemIdle = 1,
    ApplicationIdle,
    ContextIdle,
    Background,
    Input,
    Loaded,
    Render,
    DataBind,
    Normal,
    Send,
};

// A nested message loop pushed with Dispatcher::PushFrame; it runs until `Continue` turns false.
struct DispatcherFrame {
    bool Continue = true;
};

class Dispatcher;

// While an instance lives, its dispatcher accepts no nested frame and runs no queued call.
class PLATFORM_EXPORT DispatcherProcessingDisabled {
public:
    ~DispatcherProcessingDisabled();
    DispatcherProcessingDisabled(DispatcherProcessingDisabled&& other) noexcept;
    DispatcherProcessingDisabled& operator=(DispatcherProcessingDisabled&&) = delete;
    DispatcherProcessingDisabled(const DispatcherProcessingDisabled&) = delete;

private:
    friend class Dispatcher;
    explicit DispatcherProcessingDisabled(Dispatcher* dispatcher) : m_dispatcher(dispatcher) {}
    Dispatcher* m_dispatcher;
};

// The call queue of one thread, on that thread's Qt event loop. Calls from other threads wait for the
// owner, which runs them in priority order; a caller blocked in Invoke is released with an exception when
// the dispatcher ends first.
class PLATFORM_EXPORT Dispatcher {
public:
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;

    // The dispatcher of the calling thread, made on first use.
    static Dispatcher& CurrentDispatcher();
    // The dispatcher of `thread`; null when that thread has none.
    static Dispatcher* FromThread(QThread* thread);

    // True on the thread that owns this dispatcher.
    bool CheckAccess() const;
    QThread* Thread() const;

    // Runs `call` on the owner thread and returns when it ran. On the owner thread it runs at once; an
    // exception it throws reaches the caller on either thread.
    void Invoke(const std::function<void()>& call, DispatcherPriority priority = DispatcherPriority::Send);
    // Queues `call` and returns at once.
    void BeginInvoke(std::function<void()> call, DispatcherPriority priority = DispatcherPriority::Normal);

    // Runs the thread's events until `frame.Continue` is false (at once when it already is). Throws
    // runtime::InvalidOperationException off the owner thread or while processing is disabled.
    void PushFrame(DispatcherFrame& frame);
    // Suspends the processing of this dispatcher (owner thread only) until the result is destroyed.
    [[nodiscard]] DispatcherProcessingDisabled DisableProcessing();
    bool IsProcessingDisabled() const;

    // Told of exceptions thrown by queued calls; without a handler they are logged as warnings.
    Event<std::exception_ptr> UnhandledException;

private:
    friend class DispatcherProcessingDisabled;
    Dispatcher();
    struct Private;
    std::shared_ptr<Private> d;
};

} // namespace ui
