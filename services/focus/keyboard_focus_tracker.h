#pragma once

#include "include/formloom/formloom_export.h"

namespace WpfGuiHelpers {

// Tells the dialog manager whether the focused element of the framework consumes key messages, so that the
// host does not take those keys as its own shortcuts. It keeps no state.
class FORMLOOM_EXPORT KeyboardFocusTracker {
public:
    // Called once at start-up; nothing to prepare.
    static void Initialize();
    // True when the widget with keyboard focus is a text field, a list with a current item or a combo box
    // (or derives from one of them); false when nothing has the focus.
    static bool AnyWpfControlWantsKeyMsgs();
};

} // namespace WpfGuiHelpers
