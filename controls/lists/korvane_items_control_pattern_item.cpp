/*
 * Draws a pattern's preview and reads its name through the host, relying on the document-resource
 * base for id, document and background colour.
 */
#include "controls/lists/korvane_items_control_pattern_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlPatternItem::SetIsDeleteIconVisible(bool visible) {
    SetNotifying(m_deleteVisible, visible, "IsDeleteIconVisible");
}

bool KorvaneItemsControlPatternItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    return DrawInArea(dc, width, height, target, [&](const DrawArea& area) {
        // When IsDefinedInResources() is false the area stays untouched, yet DrawItem still
        // answers true because the context was there.
        if (IsDefinedInResources())
            DrawMusterRect(dc, ID(), area.rect, 0, DocumentID(), area.dpiDependent, BckGColorID());
    });
}

QString KorvaneItemsControlPatternItem::GetDataTemplateName() const {
    return QStringLiteral("korvanePatternItemDataTemplate");
}

void KorvaneItemsControlPatternItem::ReadItemName(int id, std::wstring& text, int documentId) const {
    GetMusterItemText(id, text, documentId);
}

} // namespace KorvaneWpfControls
