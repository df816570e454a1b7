#include "engine/dialogs/old_dialog_callback.h"

#include "engine/dialogs/dialog_native_controller.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/startup/gui_thread_task.h"
#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/document_lock.h"
#include "platform/ui/window.h"
#include "platform/win/messages.h"
#include "platform/win/synchronization.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"

#include <exception>
#include <memory>
#include <optional>

namespace {

constexpr wchar_t CallbackHint[] = L"DoOldDialogCallbackInWorkerThread";

// What the worker thread receives; it owns the block from its start.
struct OldMaskeThreadParams_t {
    void (*function)(const wchar_t*) = nullptr;
    boost::function<void(std::wstring)> handler;
    bool lockDocumentArrays = false;
};

win::DWORD WorkerProcedure(void* parameter) {
    std::unique_ptr<OldMaskeThreadParams_t> params(static_cast<OldMaskeThreadParams_t*>(parameter));
    std::optional<ArrayWriteLockGuardImpl> lock;
    if (params->lockDocumentArrays)
        lock.emplace();
    try {
        if (params->function)
            params->function(CallbackHint);
        else if (!params->handler.empty())
            params->handler(std::wstring(CallbackHint));
    } catch (...) {
        // The waiting GUI thread must get its windows back; the exception must not end the process.
        gui_channel::ReportTaskException("legacy dialog callback", std::current_exception());
    }
    params->handler.clear();
    return 0;
}

// The dialog window of a framework controller, or null (palettes and other controllers have none).
HWND DialogWindowOf(IKorvaneWpfDialogNativeController* controller) {
    if (!controller)
        return nullptr;
    auto* window = dynamic_cast<ui::Window*>(DialogNativeController::GetGuiObjectPresentation(controller));
    return window ? win::CreateWindowForWidget(window) : nullptr;
}

// Dispatches messages until the thread has ended. A quit message taken on the way is remembered, so that
// the loop that owns it still sees it.
void PumpUntilEnded(win::HANDLE thread) {
    std::optional<win::WPARAM> quitCode;
    for (;;) {
        const win::DWORD r =
            win::MsgWaitForMultipleObjects(1, &thread, win::FALSE, win::INFINITE, win::QS_ALLINPUT);
        if (r != win::WAIT_OBJECT_0 + 1)
            break; // the thread ended, or the wait failed
        win::MSG msg{};
        while (win::PeekMessageW(&msg, nullptr, 0, 0, win::PM_REMOVE)) {
            if (msg.message == win::WM_QUIT) {
                quitCode = msg.wParam;
                continue;
            }
            win::TranslateMessage(&msg);
            win::DispatchMessageW(&msg);
        }
    }
    if (quitCode)
        win::PostQuitMessage(int(*quitCode));
}

void RunParams(std::unique_ptr<OldMaskeThreadParams_t> params,
               IKorvaneWpfDialogNativeController* controller) {
    const HWND dialogWindow = DialogWindowOf(controller);
    const HWND mainWindow = KorvaneProcessState::MainWindow();
    const bool mainWasEnabled = mainWindow && win::IsWindowEnabled(mainWindow);
    const HWND target = dialogWindow ? dialogWindow : mainWindow;
    if (target)
        win::EnableWindow(target, win::FALSE);

    win::HANDLE thread = win::CreateThread(nullptr, 0, &WorkerProcedure, params.get(), 0, nullptr);
    if (thread) {
        static_cast<void>(params.release()); // the worker owns it now
        PumpUntilEnded(thread);
        win::CloseHandle(thread);
    }
    // Without a thread the block is freed here and nothing waits.

    if (target && win::IsWindow(target))
        win::EnableWindow(target, win::TRUE);
    if (mainWindow && win::IsWindow(mainWindow))
        win::EnableWindow(mainWindow, mainWasEnabled ? win::TRUE : win::FALSE);
    if (dialogWindow && win::IsWindow(dialogWindow))
        win::SetForegroundWindow(dialogWindow);
}

struct InstallHooks {
    InstallHooks() {
        CWPFDialogsManager::FactoryHooks& hooks = CWPFDialogsManager::Hooks();
        hooks.DoOldDialogCallbackInWorkerThread =
            [](void (*handler)(const wchar_t*), IKorvaneWpfDialogNativeController* controller, bool lock) {
                OldDialogCallback::Run(handler, controller, lock);
            };
        hooks.DoOldDialogCallbackInWorkerThreadFunction =
            [](boost::function<void(std::wstring)> handler, IKorvaneWpfDialogNativeController* controller,
               bool lock) { OldDialogCallback::Run(std::move(handler), controller, lock); };
    }
};

const InstallHooks s_installHooks;

} // namespace

namespace OldDialogCallback {

const wchar_t* HintText() {
    return CallbackHint;
}

void Run(void (*handler)(const wchar_t*), IKorvaneWpfDialogNativeController* controller,
         bool lockDocumentArrays) {
    auto params = std::make_unique<OldMaskeThreadParams_t>();
    params->function = handler;
    params->lockDocumentArrays = lockDocumentArrays;
    RunParams(std::move(params), controller);
}

void Run(boost::function<void(std::wstring)> handler, IKorvaneWpfDialogNativeController* controller,
         bool lockDocumentArrays) {
    auto params = std::make_unique<OldMaskeThreadParams_t>();
    params->handler = std::move(handler);
    params->lockDocumentArrays = lockDocumentArrays;
    RunParams(std::move(params), controller);
}

} // namespace OldDialogCallback
