#pragma once

#include "include/formloom/formloom_export.h"

#include <functional>

namespace WpfGuiHelpers {

// The registry flag "WPFWindowDebugMenu" that switches on the developer aids: timing sections, the debug
// tool tips and the debug adorner. It is read once per process, on first use.
class FORMLOOM_EXPORT WindowDebugMenuFlag {
public:
    // The registry value's name.
    static constexpr const char* ValueName = "WPFWindowDebugMenu";

    // Installs the reader of the registry value (start-up does, before any window opens). Installing a
    // reader forgets a value read before, so the next question reads again.
    static void SetReader(std::function<int()> reader);
    // True when the flag is non-zero; false without a reader.
    static bool IsOn();
};

} // namespace WpfGuiHelpers
