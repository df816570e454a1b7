#pragma once

#include "include/tevkor/tevkor_export.h"

#include <boost/assert/source_location.hpp>

#include <functional>

// The host's GUI dispatcher service: runs a function synchronously on the GUI thread.
class IGuiDispatcherService {
public:
    // Runs `function` on the GUI thread and returns after it has finished; on the GUI thread itself it runs
    // at once. `where` names the caller for diagnostics. An exception of `function` is reported to the trace
    // on the GUI thread and does not reach the caller. Without a GUI thread attached nothing runs.
    virtual void InvokeSync(const std::function<void()>& function, const boost::source_location& where) = 0;
    // True when the calling thread is the GUI thread the service is attached to.
    virtual bool IsGuiThread() const = 0;

protected:
    ~IGuiDispatcherService() = default;
};

// The process's one dispatcher service.
TEVKOR_EXPORT IGuiDispatcherService* GetGuiDispatcherService();
// Makes the calling thread the GUI thread of the service. The host calls it once, on its GUI thread, before
// any module runs; the service's message window lives on that thread.
TEVKOR_EXPORT void GuiDispatch_AttachToCurrentThread();
