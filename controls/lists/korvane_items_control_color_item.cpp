#include "controls/lists/korvane_items_control_color_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlColorItem::SetMaxColors(int maxColors) {
    SetNotifying(m_maxColors, maxColors, "MaxColors");
}

bool KorvaneItemsControlColorItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    KorvaneItemsControlByLayerItem::DrawItem(dc, width, height, target);
    if (!CanDraw(dc))
        return dc != nullptr;
    const DrawArea area = AreaFor(width, height, target);
    DrawColorRect(dc, DrawnID(), area.rect, 0, m_maxColors, win::POINT{0, 0}, false, false, area.dpiDependent,
                  false);
    return true;
}

QString KorvaneItemsControlColorItem::GetDataTemplateName() const {
    return m_maxColors == ColorCodingMaxColors ? QStringLiteral("korvaneColorCodingItemDataTemplate")
                                               : QStringLiteral("korvaneColorItemDataTemplate");
}

} // namespace KorvaneWpfControls
