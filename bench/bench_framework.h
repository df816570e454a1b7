#pragma once

// Starting the framework in a timing binary as the host starts it.

#include "include/formloom/framework_startup.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/gui_send_registry.h"
#include "platform/win/window_handles.h"

#include <QString>

#include <cstdio>
#include <memory>

namespace bench {

// Creates the host's main window, whose procedure runs the framework's task messages, starts the
// framework with it and returns the legacy dialog service; null, with a line on stderr, when the service
// is not published. Needs the application object.
inline std::unique_ptr<IKorvaneWinDialogs> StartFrameworkWithLegacyService() {
    const win::HWND mainWindow = win::CreateNativeWindow(
        QStringLiteral("BenchMainWindow"), QStringLiteral("host"), nullptr,
        [](win::HWND h, win::UINT message, win::WPARAM w, win::LPARAM l) {
            if (message == win::WM_COPYDATA) {
                TevKor_GuiSends::ExecuteTaskMessage(reinterpret_cast<const win::COPYDATASTRUCT*>(l));
                return win::LRESULT(0);
            }
            return win::DefWindowProcW(h, message, w, l);
        });
    ZuvaduVadovezer_InitFramework(mainWindow);
    std::unique_ptr<IKorvaneWinDialogs> service(
        VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
    if (!service)
        std::fprintf(stderr, "the legacy dialog service is not published\n");
    return service;
}

} // namespace bench
