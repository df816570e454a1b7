/*
 * Ties the single application object to Qt's event loop. Run raises Startup, blocks in the loop
 * and raises Exit once Shutdown or Qt's own last-window rule has ended it.
 */
#include "platform/ui/application.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/window.h"

#include <QApplication>

namespace ui {

namespace {
Application* g_current = nullptr;
}

Application::Application() {
    // Thrown before g_current changes; the destructor does not run for a failed construction, so
    // the first object stays current.
    if (g_current)
        throw runtime::InvalidOperationException(
            QStringLiteral("Only one Application can be made in a process."));
    g_current = this;
    RegisterStandardTypes();
}

Application::~Application() {
    if (m_mainWindow)
        m_mainWindow->Closed.Unsubscribe(m_closedToken);
    g_current = nullptr;
}

Application* Application::Current() {
    return g_current;
}

void Application::SetMainWindow(Window* window) {
    // The token belongs to the old window, so it is used before the pointer changes.
    if (m_mainWindow)
        m_mainWindow->Closed.Unsubscribe(m_closedToken);
    m_mainWindow = window;
    if (window) {
        m_closedToken = window->Closed.Subscribe([this] {
            // Read when the window closes, so a mode set after SetMainWindow still counts.
            if (m_mode == ShutdownMode::OnMainWindowClose)
                Shutdown();
        });
    }
}

int Application::Run() {
    QGuiApplication::setQuitOnLastWindowClosed(m_mode == ShutdownMode::OnLastWindowClose);
    Startup.Raise();
    const int code = QCoreApplication::exec();
    Exit.Raise();
    return code;
}

void Application::Shutdown(int exitCode) {
    QCoreApplication::exit(exitCode);
}

} // namespace ui
