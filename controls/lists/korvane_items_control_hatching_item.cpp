/*
 * Supplies the host calls that draw and name a hatching within its document.
 */
#include "controls/lists/korvane_items_control_hatching_item.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

bool KorvaneItemsControlHatchingItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    return DrawInArea(dc, width, height, target, [&](const DrawArea& area) {
        // An undefined number skips only the host call; DrawInArea still runs and its result is
        // returned.
        if (IsDefinedInResources())
            DrawSchraffurRect(dc, ID(), area.rect, 0, DocumentID(), false, area.dpiDependent, BckGColorID());
    });
}

QString KorvaneItemsControlHatchingItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneHatchingItemDataTemplate");
}

// Reached through ItemName, which keeps the result so that repeated reads do not ask the host
// again.
void KorvaneItemsControlHatchingItem::ReadItemName(int id, std::wstring& text, int documentId) const {
    GetSchraffurItemText(id, text, documentId);
}

} // namespace KorvaneWpfControls
