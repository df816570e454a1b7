/*
 * Draws an RGB filling's preview through the host and announces name changes to the views.
 */
#include "controls/lists/korvane_items_control_rgb_filling_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlRgbFillingItem::SetItemName(const QString& name) {
    SetNotifying(m_name, name, "ItemName");
}

bool KorvaneItemsControlRgbFillingItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    return DrawInArea(dc, width, height, target, [&](const DrawArea& area) {
        // The host gets the id and the area but no document, so this entry keeps neither document
        // nor settings.
        DrawFillingRect(dc, ID(), area.rect, 0, area.dpiDependent);
    });
}

QString KorvaneItemsControlRgbFillingItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneRgbFillingItemDataTemplate");
}

} // namespace KorvaneWpfControls
