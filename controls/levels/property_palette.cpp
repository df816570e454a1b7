#include "controls/levels/property_palette.h"

#include "include/tevkor/palette_host.h"

namespace KorvaneWpfControls::PropertyPalette {

namespace {
// The container keeps its place in the layout while it is hidden around a dialog.
constexpr bool Temporarily = true;
} // namespace

void ShowPropertyPalette(bool shown) {
    if (ITevPaletteManager* manager = getPaletteManagerInstance())
        manager->ShowHidePaletteContainer(szTevPropertyPaletteContainerUUID, shown, Temporarily);
}

ScopedHiddenPropertyPalette::ScopedHiddenPropertyPalette()
    : m_hidden(getPaletteManagerInstance() != nullptr) {
    if (m_hidden)
        ShowPropertyPalette(false);
}

ScopedHiddenPropertyPalette::~ScopedHiddenPropertyPalette() {
    ShowAgain();
}

void ScopedHiddenPropertyPalette::ShowAgain() {
    if (!m_hidden)
        return;
    m_hidden = false;
    ShowPropertyPalette(true);
}

} // namespace KorvaneWpfControls::PropertyPalette
