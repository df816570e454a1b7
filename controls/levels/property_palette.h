#pragma once

#include "include/formloom/formloom_export.h"

#include <functional>

namespace KorvaneWpfControls::PropertyPalette {

// The host container of the property palette.
inline constexpr wchar_t szTevPropertyPaletteContainerUUID[] = L"F9949D14-AEE7-41ab-A8B5-56A254A83827";

// The palette manager's container switch: (container id, shown, keep the content). (false, true) hides
// a container, (true, true) shows it again.
using ContainerSwitch = std::function<void(const wchar_t* container, bool shown, bool keepContent)>;

// Installs the palette manager's switch; an empty one stands for a host without palette manager. Returns
// the switch it replaces. The palettes install theirs when they load.
FORMLOOM_EXPORT ContainerSwitch SetPaletteManagerSwitch(ContainerSwitch containerSwitch);
// Whether a palette manager is there.
FORMLOOM_EXPORT bool HasPaletteManager();
// Hides (false) or shows again (true) the property palette; nothing without a palette manager.
FORMLOOM_EXPORT void ShowPropertyPalette(bool shown);

// Hides the property palette while it lives and shows it again when it goes, whichever way.
class FORMLOOM_EXPORT ScopedHiddenPropertyPalette {
public:
    ScopedHiddenPropertyPalette();
    ~ScopedHiddenPropertyPalette();
    ScopedHiddenPropertyPalette(const ScopedHiddenPropertyPalette&) = delete;
    ScopedHiddenPropertyPalette& operator=(const ScopedHiddenPropertyPalette&) = delete;
    // Shows the palette now rather than at the end; once.
    void ShowAgain();

private:
    bool m_hidden = false;
};

} // namespace KorvaneWpfControls::PropertyPalette
