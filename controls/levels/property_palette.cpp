#include "controls/levels/property_palette.h"

#include <mutex>

namespace KorvaneWpfControls::PropertyPalette {

namespace {

std::mutex g_lock;
ContainerSwitch g_switch;

ContainerSwitch Current() {
    std::lock_guard guard(g_lock);
    return g_switch;
}

} // namespace

ContainerSwitch SetPaletteManagerSwitch(ContainerSwitch containerSwitch) {
    std::lock_guard guard(g_lock);
    std::swap(g_switch, containerSwitch);
    return containerSwitch;
}

bool HasPaletteManager() {
    return bool(Current());
}

void ShowPropertyPalette(bool shown) {
    if (const ContainerSwitch containerSwitch = Current())
        containerSwitch(szTevPropertyPaletteContainerUUID, shown, true);
}

ScopedHiddenPropertyPalette::ScopedHiddenPropertyPalette() : m_hidden(HasPaletteManager()) {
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
