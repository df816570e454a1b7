#include "controls/lists/korvane_items_control_filling_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlFillingItem::SetShowTextureColor(bool show) {
    SetNotifying(m_showTexture, show, "ShowTextureColor");
}

void KorvaneItemsControlFillingItem::SetTextureColorFill(const QColor& color) {
    SetNotifying(m_textureColor, color, "TextureColorFill");
}

void KorvaneItemsControlFillingItem::SetUnknownBitmap(bool unknown) {
    SetNotifying(m_unknownBitmap, unknown, "UnknownBitmap");
}

bool KorvaneItemsControlFillingItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    KorvaneItemsControlOwnerDrawItem::DrawItem(dc, width, height, target);
    if (!CanDraw(dc))
        return dc != nullptr;
    const DrawArea area = AreaFor(width, height, target);
    DrawFillingRect(dc, ID(), area.rect, 0, area.dpiDependent);
    return true;
}

QString KorvaneItemsControlFillingItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneFillingItemDataTemplate");
}

} // namespace KorvaneWpfControls
