/*
 * Holds the texts and icon of a document entry, with each setter notifying only on a real change.
 * ToString returns the name, so the number reaches the user only through the template.
 */
#include "controls/lists/korvane_items_control_document_item.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlDocumentItem::SetDocumentName(const QString& name) {
    SetNotifying(m_name, name, "DocumentName");
}

void KorvaneItemsControlDocumentItem::SetDocumentNr(const QString& number) {
    SetNotifying(m_number, number, "DocumentNr");
}

void KorvaneItemsControlDocumentItem::SetBitmapId(int id) {
    SetNotifying(m_bitmapId, id, "BitmapId");
}

QString KorvaneItemsControlDocumentItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneDocumentItemDataTemplate");
}

} // namespace KorvaneWpfControls
