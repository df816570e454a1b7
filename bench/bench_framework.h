#pragma once

// Starting the framework in a timing binary as the host starts it.

#include "include/formloom/framework_startup.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/gui_send_registry.h"
#include "platform/win/window_handles.h"

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench {

// Creates the host's main window, whose procedure runs the framework's task messages, and starts the
// framework with it. Needs the application object.
inline void StartFramework() {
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
}

// The process of a timing binary: the offscreen platform unless the environment names another, a data
// folder of the run's own (whatever masks write and read lies there, not in the user's folders), the
// application object, and the framework started with its legacy dialog service.
class BenchProcess {
public:
    BenchProcess(int& argc, char** argv) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_DATA_HOME", m_data.path().toUtf8());
        m_app = std::make_unique<QApplication>(argc, argv);
        StartFramework();
        m_service.reset(VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
        if (!m_service)
            std::fprintf(stderr, "the legacy dialog service is not published\n");
    }
    BenchProcess(const BenchProcess&) = delete;
    BenchProcess& operator=(const BenchProcess&) = delete;

    // The legacy dialog service; null when it is not published, and the binary should end.
    IKorvaneWinDialogs* Service() const { return m_service.get(); }
    // A path in the run's data folder.
    QString DataPath(const QString& name) const { return m_data.filePath(name); }

private:
    QTemporaryDir m_data;
    std::unique_ptr<QApplication> m_app;
    std::unique_ptr<IKorvaneWinDialogs> m_service;
};

} // namespace bench
