#pragma once

#include "platform/win/types.h"

#include <QString>

class QWidget;

namespace host {

// The host's side of the framework: the main window's native handle and procedure, and loading and
// starting libFormloom by name.
class FrameworkHost {
public:
    // Gives `mainWindow` its native handle, whose procedure runs the framework's GUI-thread tasks
    // (WM_COPYDATA with data word 1000051), and attaches the GUI dispatcher service to this thread.
    static win::HWND AttachMainWindow(QWidget* mainWindow);
    // The main window's procedure.
    static win::LRESULT MainWindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                       win::LPARAM lParam);
    // Loads "Formloom.dll" and calls its start-up with the main window, then its language start-up. False,
    // with the reason in `error`, when the library or an export is missing.
    static bool StartFramework(win::HWND mainWindow, QString* error = nullptr);
    // Switches the host language by its short name ("en", "de") and the GUI thread's culture with it, so
    // that the windows made before the framework starts (the main window first) write their numbers in the
    // language's form too. False, changing nothing, for another name.
    static bool SetLanguage(const QString& shortName);
};

} // namespace host
