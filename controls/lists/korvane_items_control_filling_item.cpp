/*
 * Draws a filling entry through the host and keeps the texture settings beside it. DrawItem uses
 * only the ID; the texture colour and the unknown-picture flag do not enter the drawing call.
 */
#include "controls/lists/korvane_items_control_filling_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlFillingItem::SetShowTextureColor(bool show) {
    SetNotifying(m_showTexture, show, "ShowTextureColor");
}

void KorvaneItemsControlFillingItem::SetTextureColorFill(const QColor& color) {
    // QColor equality includes the colour spec, so the same red given first as RGB and then as HSV
    // counts as a change.
    SetNotifying(m_textureColor, color, "TextureColorFill");
}

void KorvaneItemsControlFillingItem::SetUnknownBitmap(bool unknown) {
    SetNotifying(m_unknownBitmap, unknown, "UnknownBitmap");
}

bool KorvaneItemsControlFillingItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    return DrawInArea(dc, width, height, target, [&](const DrawArea& area) {
        DrawFillingRect(dc, ID(), area.rect, 0, area.dpiDependent);
    });
}

QString KorvaneItemsControlFillingItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneFillingItemDataTemplate");
}

} // namespace KorvaneWpfControls
