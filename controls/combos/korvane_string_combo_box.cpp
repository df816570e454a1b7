/*
 * Appends caller-supplied texts with their ids to an in-place list, one entry at a time.
 */
#include "controls/combos/korvane_string_combo_box.h"

#include "controls/lists/korvane_items_control_text_item.h"

namespace KorvaneWpfControls {

KorvaneStringComboBox::KorvaneStringComboBox(QWidget* parent) : WPFInPlaceList(parent) {}

int KorvaneStringComboBox::AddString(int id, const QString& text) {
    auto item = std::make_unique<KorvaneItemsControlTextItem>(id, text);
    // The height is set before the entry joins the list; 0 or less leaves the entry's own.
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    return AddToItems(std::move(item));
}

QString KorvaneStringComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvaneStringItem_ComboUpperDataTemplate");
}

} // namespace KorvaneWpfControls
