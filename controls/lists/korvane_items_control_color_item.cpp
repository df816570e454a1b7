/*
 * Draws a colour entry through the host and picks its template from the size of the colour table.
 */
#include "controls/lists/korvane_items_control_color_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlColorItem::SetMaxColors(int maxColors) {
    SetNotifying(m_maxColors, maxColors, "MaxColors");
}

bool KorvaneItemsControlColorItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    return DrawInArea(dc, width, height, target, [&](const DrawArea& area) {
        // DrawnID rather than ID, so a by-layer entry shows the layer's colour.
        DrawColorRect(dc, DrawnID(), area.rect, 0, m_maxColors, win::POINT{0, 0}, false, false,
                      area.dpiDependent, false);
    });
}

QString KorvaneItemsControlColorItem::GetDataTemplateName() const {
    // Only exactly 257 selects the colour-coding layout; 256 or the initial 0 gives the plain
    // colour template.
    return m_maxColors == ColorCodingMaxColors ? QStringLiteral("korvaneColorCodingItemDataTemplate")
                                               : QStringLiteral("korvaneColorItemDataTemplate");
}

} // namespace KorvaneWpfControls
