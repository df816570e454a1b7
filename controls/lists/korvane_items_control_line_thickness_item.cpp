/*
 * Draws a pen's preview by handing the entry's drawn id, its document and the shared preview area
 * to the host's line-width function, and asks for a redraw when names, coupling or drawing context
 * change.
 */
#include "controls/lists/korvane_items_control_line_thickness_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlLineThicknessItem::SetItemName(const QString& name) {
    SetNotifying(m_name, name, "ItemName");
}

void KorvaneItemsControlLineThicknessItem::SetConvertedItemName(const QString& name) {
    SetNotifying(m_convertedName, name, "ConvertedItemName");
}

void KorvaneItemsControlLineThicknessItem::SetColorPenCoupling(bool coupled) {
    // Setting the same value again raises nothing; unlike the name setters, a real change passes
    // on no property name.
    if (m_coupling == coupled)
        return;
    m_coupling = coupled;
    onVisualAspectsChanged();
}

bool KorvaneItemsControlLineThicknessItem::DrawItem(win::HDC dc, int width, int height,
                                                    KorvaneImage* target) {
    // The lambda may capture by reference since DrawInArea runs it before returning, or skips it
    // when the host cannot draw.
    return DrawInArea(dc, width, height, target, [&](const DrawArea& area) {
        DrawLineWidthRect(dc, DrawnID(), area.rect, 0, m_document, area.dpiDependent, false);
    });
}

QString KorvaneItemsControlLineThicknessItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneLineThicknessItemDataTemplate");
}

void KorvaneItemsControlLineThicknessItem::SetInitObject(const WpfControlInitObjectPtr& initObject) {
    AdoptDrawingContext(initObject, m_document, m_settings);
}

} // namespace KorvaneWpfControls
