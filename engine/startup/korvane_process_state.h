#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/window_handle.h"

#include <cstdint>

// What the framework knows of the process it runs in: the host main window and GUI thread stored at start-up,
// and the application-test switch. Written on the GUI thread at start-up, read from any thread.
class FORMLOOM_EXPORT KorvaneProcessState {
public:
    // The host main window (KorvaneMainWindow); null before start-up.
    static HWND MainWindow();
    // The id of the host's GUI thread (KorvaneMainGuiThreadId); 0 before start-up.
    static std::uint32_t MainGuiThreadId();
    // Stores both; nothing resets them.
    static void SetMainWindow(HWND mainWindow, std::uint32_t guiThreadId);

    // The application-test switch; set once, never cleared.
    static bool IsMaskForApplicationTestOn();
    static void SwitchOnMaskForApplicationTest();

    // True after start-up with a main window, and in application-test mode. Controls and forwarders ask this
    // before they call the host and otherwise answer neutrally.
    static bool IsKorvaneRunning();

    // The window a legacy mask disables instead of the one below it; null for none.
    static void* ParentOfMaskWindow();
    static void SetParentOfMaskWindow(void* window);
};
