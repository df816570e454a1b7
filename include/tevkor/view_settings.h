#pragma once

#include "include/tevkor/tevkor_export.h"
#include "platform/win/types.h"

// Process-wide states of the host that its views and their toolbars read, and the copy-data channel to
// the host's main window.

// True once the host is up.
TEVKOR_EXPORT bool IsKORVANEInitialized();
TEVKOR_EXPORT void SetKORVANEInitialized(bool initialized);
// True while the host is closing.
TEVKOR_EXPORT bool IsAppCloseing();
TEVKOR_EXPORT void SetAppCloseing(bool closing);
// True when all views share one navigation.
TEVKOR_EXPORT bool GetUnifiedNavigationEnabled();
TEVKOR_EXPORT void SetUnifiedNavigationEnabled(bool enabled);
// True while a plan layout is shown as a print preview.
TEVKOR_EXPORT bool GetPlanPlotPreviewMode();
TEVKOR_EXPORT void SetPlanPlotPreviewMode(bool on);
// The draw mode of a plan layout: 0 as drawn, 1 as printed.
TEVKOR_EXPORT int GetPlanplotWYSIWYGDrawMode();
TEVKOR_EXPORT void SetPlanplotWYSIWYGDrawMode(int mode);
// True while the main window waits for a click that asks for help.
TEVKOR_EXPORT bool IsMainFrameInContextHelpMode();
TEVKOR_EXPORT void SetMainFrameInContextHelpMode(bool on);

// Data words of the copy-data channel.
namespace CopyDataWord {
inline constexpr win::ULONG_PTR ToolbarFocus = 1099; // cbData 0: the strip gained focus, 1: lost it
inline constexpr win::ULONG_PTR ToolbarDone = 1100;  // the strip has finished with the user's action
} // namespace CopyDataWord

// Hands records to the host's main window as WM_COPYDATA.
class TEVKOR_EXPORT CCopyDataService {
public:
    // Sends {dwData, cbData, data} to the target window; 0 without one.
    static win::LRESULT SendMessage(win::ULONG_PTR dwData, win::DWORD cbData, void* data);
    // The window that receives the records (the main window); null for none. Returns the one before.
    static win::HWND SetTarget(win::HWND target);
};
