/*
 * Runs a function on the GUI thread while the calling thread waits for it. Attach records its own
 * thread and creates a window there; InvokeSync on another thread puts a Call on its stack,
 * registers it as in flight and sends its address to that window, where ServiceProc looks it up
 * and runs it. GuiDispatch_AttachToCurrentThread therefore has to run on the GUI thread before
 * other threads call in.
 */
#include "include/tevkor/general_utils.h"
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/gui_send_registry.h"
#include "platform/win/messages.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"

#include <QString>

#include <atomic>
#include <exception>

namespace {

// The private message of the service's own window; its lParam is a Call on the sender's stack.
constexpr win::UINT kRunMessage = win::WM_APP + 0x51;
// The wait goes on as long as the GUI thread responds, however long the function takes, because
// the Call lives on the sender's stack.
constexpr win::UINT kSendFlags = win::SMTO_BLOCK | win::SMTO_NOTIMEOUTIFNOTHUNG;
constexpr win::UINT kSendTimeoutMs = 0x7FFFFFFF;
constexpr int kTraceCategory = 10;
constexpr int kTraceErrorLevel = 4;

struct Call {
    const std::function<void()>* function;
    const boost::source_location* where;
};

// Exceptions end here, traced with the caller's source position, so none unwinds through the
// window procedure. An empty function is skipped.
void RunReported(const std::function<void()>& function, const boost::source_location& where) {
    try {
        if (function)
            function();
    } catch (const std::exception& e) {
        QTR_traceModul(kTraceCategory, kTraceErrorLevel, "%s::%s (line %u): %s", where.file_name(),
                       where.function_name(), static_cast<unsigned>(where.line()), e.what());
    } catch (...) {
        QTR_traceModul(kTraceCategory, kTraceErrorLevel, "%s::%s (line %u): unknown exception",
                       where.file_name(), where.function_name(), static_cast<unsigned>(where.line()));
    }
}

win::LRESULT ServiceProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    if (message != kRunMessage)
        return win::DefWindowProcW(hwnd, message, wParam, lParam);
    const auto* call = reinterpret_cast<const Call*>(lParam);
    // Only a call of a send in progress is run; a stray message of this number runs nothing.
    if (!TevKor_GuiSends::IsInFlight(call))
        return 0;
    RunReported(*call->function, *call->where);
    return 1;
}

class GuiDispatcherService final : public IGuiDispatcherService {
public:
    void Attach() {
        // A window's messages are handled on the thread that created it, so both values must come
        // from the same thread.
        m_thread.store(win::GetCurrentThreadId());
        m_window.store(
            win::CreateNativeWindow(QStringLiteral("TevKor_GuiDispatch"), QString(), nullptr, &ServiceProc));
    }

    void InvokeSync(const std::function<void()>& function, const boost::source_location& where) override {
        if (IsGuiThread()) {
            RunReported(function, where);
            return;
        }
        const win::HWND window = m_window.load();
        // Before Attach there is no window, and the function is not run.
        if (!window)
            return;
        Call call{&function, &where};
        // Registered before the send, since ServiceProc ignores a pointer it cannot find.
        TevKor_GuiSends::ScopedSend inFlight(&call);
        win::DWORD_PTR result = 0;
        win::SendMessageTimeoutW(window, kRunMessage, 0, reinterpret_cast<win::LPARAM>(&call), kSendFlags,
                                 kSendTimeoutMs, &result);
    }

    bool IsGuiThread() const override {
        const win::DWORD thread = m_thread.load();
        // Zero means not attached yet, so no thread counts as the GUI thread.
        return thread != 0 && thread == win::GetCurrentThreadId();
    }

    ~GuiDispatcherService() = default;

private:
    std::atomic<win::DWORD> m_thread{0};
    std::atomic<win::HWND> m_window{nullptr};
};

GuiDispatcherService& Service() {
    static GuiDispatcherService service;
    return service;
}

} // namespace

IGuiDispatcherService* GetGuiDispatcherService() {
    return &Service();
}

void GuiDispatch_AttachToCurrentThread() {
    Service().Attach();
}
