/*
 * Keeps the state of an editable combo entry and notifies on real changes.
 */
#include "controls/lists/korvane_items_control_editable_text_item.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlEditableTextItem::SetIsModifiableItem(bool modifiable) {
    SetNotifying(m_modifiable, modifiable, "IsModifiableItem");
}

void KorvaneItemsControlEditableTextItem::SetIsFixedItem(bool fixed) {
    SetNotifying(m_fixed, fixed, "IsFixedItem");
}

void KorvaneItemsControlEditableTextItem::SetItemDataValue(const QVariant& value) {
    // The type is compared too, because QVariant treats an int 2 and a double 2.0 as equal;
    // switching between them must still be stored and announced.
    if (m_data == value && m_data.metaType() == value.metaType())
        return;
    m_data = value;
    NotifyChanged(QStringLiteral("ItemDataValue"));
}

QString KorvaneItemsControlEditableTextItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneEditableTextItemDataTemplate");
}

} // namespace KorvaneWpfControls
