#pragma once

#include "platform/export.h"
#include "platform/ui/event.h"
#include "platform/ui/resource_dictionary.h"

#include <QObject>

namespace ui {

class Window;

// The one application object of the process: its resources, main window and when it ends. It does not
// own the QApplication; construct it after that. Creating it registers the standard element types.
class PLATFORM_EXPORT Application : public QObject {
    Q_OBJECT
public:
    enum class ShutdownMode { OnLastWindowClose, OnMainWindowClose, OnExplicitShutdown };
    Q_ENUM(ShutdownMode)

    Application();
    ~Application() override;

    // The application object; null before one is made and after it went.
    static Application* Current();
    ResourceDictionary& Resources() { return ApplicationResources(); }

    ShutdownMode GetShutdownMode() const { return m_mode; }
    void SetShutdownMode(ShutdownMode mode) { m_mode = mode; }
    Window* MainWindow() const { return m_mainWindow; }
    void SetMainWindow(Window* window);

    // Runs the event loop until Shutdown; returns the exit code.
    int Run();
    void Shutdown(int exitCode = 0);

    Event<> Startup;
    Event<> Exit;

private:
    ShutdownMode m_mode = ShutdownMode::OnLastWindowClose;
    Window* m_mainWindow = nullptr;
    unsigned long long m_closedToken = 0;
};

} // namespace ui
