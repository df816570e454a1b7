#pragma once

#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls::PropertyPalette {

// The host container of the property palette.
inline constexpr wchar_t szTevPropertyPaletteContainerUUID[] = L"F9949D14-AEE7-41ab-A8B5-56A254A83827";

// Hides (false) or shows again (true) the property palette through the host's palette manager; nothing
// when the host has none.
void ShowPropertyPalette(bool shown);

// Hides the property palette while it lives and shows it again when it goes, whichever way. Without a
// palette manager when it starts, it does neither.
class ScopedHiddenPropertyPalette {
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
