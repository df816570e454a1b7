#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/window_handle.h"

// The framework's start-up, called by the host in this order on its GUI thread: InitFramework with the
// main window, then InitFrameworkLanguage.
extern "C" {
// True while no main window is stored.
FORMLOOM_EXPORT bool ZuvaduVadovezer_RequiresInitFramework();
// Writes missing settings, stores the main window and the GUI thread, applies the host theme and creates
// the dialog manager. Throws when the theme dictionary cannot be loaded; the later steps then do not run.
FORMLOOM_EXPORT void ZuvaduVadovezer_InitFramework(HWND mainWindow);
// Sets the calling thread's culture from the host language.
FORMLOOM_EXPORT void ZuvaduVadovezer_InitFrameworkLanguage();
// Starts the framework without a main window, for application tests; only before InitFramework.
FORMLOOM_EXPORT void ZuvaduVadovezer_InitFrameworkForApplTest();
// Deletes the dialog manager of an application test.
FORMLOOM_EXPORT void ZuvaduVadovezer_DeInitFrameworkForApplTest();
// 1 when the calling thread's dispatcher accepts a nested frame, 0 while its processing is suspended.
FORMLOOM_EXPORT int IsDispatcherProcessingEnabled();
}

// The window that showing a legacy mask disables instead of the window below it; null for none.
FORMLOOM_EXPORT void SetParentOfCTevMaskeWpfWindow(void* window);
FORMLOOM_EXPORT void* GetParentOfCTevMaskeWpfWindow();

// The same application-test start-up for test drivers written as classes.
class FORMLOOM_EXPORT ZuvaduVadovezer_ApplTest {
public:
    // As ZuvaduVadovezer_InitFrameworkForApplTest.
    static void InitFrameworkForApplTest();
    // As ZuvaduVadovezer_DeInitFrameworkForApplTest.
    static void DeInitFrameworkForApplTest();
};
