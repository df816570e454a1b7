/*
 * Draws a line type's sample through the host, using the entry's drawn id and the document taken
 * from the init object.
 */
#include "controls/lists/korvane_items_control_line_type_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlLineTypeItem::SetItemName(const QString& name) {
    // There is no comparison with the old name, so setting an equal name still asks for a redraw.
    m_name = name;
    onVisualAspectsChanged();
}

bool KorvaneItemsControlLineTypeItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    return DrawInArea(dc, width, height, target, [&](const DrawArea& area) {
        DrawLineTypeRect(dc, DrawnID(), area.rect, 0, m_document, area.dpiDependent, false);
    });
}

QString KorvaneItemsControlLineTypeItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneLineTypeItemDataTemplate");
}

void KorvaneItemsControlLineTypeItem::SetInitObject(const WpfControlInitObjectPtr& initObject) {
    AdoptDrawingContext(initObject, m_document, m_settings);
}

} // namespace KorvaneWpfControls
