#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/gui_send_registry.h"
#include "include/tevkor/window_handle.h"

#include <cstdint>
#include <exception>
#include <functional>

// Data word of the copy-data message that carries a GUI-thread task to the host main window.
inline constexpr std::uintptr_t kGuiThreadTaskDataWord = 1000051;

// The payload of that message. Built on the sender's stack for one send; the host's window procedure reads
// it, so the layout is fixed: {execute function, task, arguments}.
struct TevSwitchToGUIThreadTaskData {
    TevKor_GuiSends::TaskExecuteFunction execute; // called with the record's own address
    const void* task;
    const void* arguments;
};
static_assert(sizeof(TevSwitchToGUIThreadTaskData) == 24);

namespace gui_channel {
// Sends `data` to `target` as the copy-data message and returns after the GUI thread handled it; runs it at
// once when called on the GUI thread. False when `target` is no window or the send failed. Allocates
// nothing: the message records live on the caller's stack.
FORMLOOM_EXPORT bool SendTask(HWND target, TevSwitchToGUIThreadTaskData& data);
// Reports an exception that a task raised on the GUI thread, so that it never crosses the event loop.
FORMLOOM_EXPORT void ReportTaskException(const char* where, const std::exception_ptr& error);
} // namespace gui_channel

// The handler of one channel event: carries the event's arguments to the GUI thread and runs the task there
// while the sender waits. Copies share nothing but the target handle.
template <class Payload> class TevSwitchtoGUIThreadTask {
public:
    using Task = std::function<void(Payload)>;

    // `target` is fixed for the task's life; a null target makes every call do nothing.
    TevSwitchtoGUIThreadTask(HWND target, Task task) : m_target(target), m_task(std::move(task)) {}

    // Runs the task with `arguments` on the GUI thread and returns when it has been processed there. Outputs
    // come back through the reference members of the arguments. Returns false when nothing was delivered.
    bool operator()(const Payload& arguments) const {
        TevSwitchToGUIThreadTaskData data{&TevSwitchtoGUIThreadTask::Execute, this, &arguments};
        return gui_channel::SendTask(m_target, data);
    }

    // Called by the host's window procedure on the GUI thread with the record of a send in progress.
    static void Execute(void* record) {
        const auto* data = static_cast<const TevSwitchToGUIThreadTaskData*>(record);
        if (!data || !data->task)
            return;
        const auto* self = static_cast<const TevSwitchtoGUIThreadTask*>(data->task);
        // A copy of the pack: its reference members still name the sender's variables.
        Payload copy = *static_cast<const Payload*>(data->arguments);
        try {
            if (self->m_task)
                self->m_task(copy);
        } catch (...) {
            gui_channel::ReportTaskException("GUI-thread task", std::current_exception());
        }
    }

    HWND Target() const { return m_target; }

private:
    HWND m_target;
    Task m_task;
};
