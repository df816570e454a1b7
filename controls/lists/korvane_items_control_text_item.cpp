#include "controls/lists/korvane_items_control_text_item.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlTextItem::SetText(const QString& text) {
    // A new text is news for the views but no change of a drawn picture.
    if (m_text == text)
        return;
    m_text = text;
    PropertyChanged.Raise(QStringLiteral("Text"));
}

void KorvaneItemsControlTextItem::SetIsCheckboxSelection(bool on) {
    SetNotifying(m_checkbox, on, "IsCheckboxSelection");
}

QString KorvaneItemsControlTextItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneTextItemDataTemplate");
}

} // namespace KorvaneWpfControls
