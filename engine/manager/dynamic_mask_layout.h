#pragma once

#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// The panel layouts of a dynamic mask (the host's small ad-hoc dialogs) in place of absolute positions:
// a list above the bar, a label beside an edit box, or a choice of radio buttons and a check box beside
// an optional icon.
class DynamicMaskLayout {
public:
    enum class Kind { None, List, Input, Choice };
    // What the mask's canvas holds.
    struct Facts {
        bool list = false;
        int labels = 0;
        bool editBox = false;
        bool checkBox = false;
        int radioButtons = 0;
        bool dialogBar = false;
    };
    // Text of a lone OK or Cancel button under a list.
    static constexpr int ListButtonTextId = 3100089;
    static constexpr double Gap = 8;
    static constexpr double IconSize = 32;
    static constexpr double EditBoxMinWidth = 40;

    // The layout for what the canvas holds; every layout needs the bar, and the first that fits wins.
    static Kind Choose(const Facts& facts);
    // Lays the window out again by the chosen layout; nothing when none fits.
    static void Apply(CTevMaskeWpfWindow& window);
};

} // namespace KorvaneWpfControls
