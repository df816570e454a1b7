/*
 * Keeps a layer's names and its document and tells the views when one of them changes, while
 * drawing nothing of its own.
 */
#include "controls/lists/korvane_items_control_layer_item.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlLayerItem::SetShortName(const QString& name) {
    SetNotifying(m_shortName, name, "ShortName");
}

void KorvaneItemsControlLayerItem::SetLongName(const QString& name) {
    SetNotifying(m_longName, name, "LongName");
}

bool KorvaneItemsControlLayerItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    // Layers have no preview; the base reports whether there was anything to draw into.
    KorvaneItemsControlOwnerDrawItem::DrawItem(dc, width, height, target);
    // The base's result is dropped because it is true even for a null context; the answer rests on
    // dc alone.
    return dc != nullptr;
}

QString KorvaneItemsControlLayerItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneLayerItemDataTemplate");
}

void KorvaneItemsControlLayerItem::SetInitObject(const WpfControlInitObjectPtr& initObject) {
    // A repeated call with the same document must not trigger another redraw.
    if (!initObject || m_document == initObject->KorvaneDocID)
        return;
    m_document = initObject->KorvaneDocID;
    onVisualAspectsChanged();
}

} // namespace KorvaneWpfControls
