/*
 * Adapts the document resource combo to hatchings: the constructor tells the base which resource
 * list to use, and the overrides supply the names, the visitor dispatch, the record type and the
 * entry objects.
 */
#include "controls/combos/korvane_hatching_combo_box.h"

#include "controls/lists/korvane_items_control_hatching_item.h"

#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

KorvaneHatchingComboBox::KorvaneHatchingComboBox(QWidget* parent)
    : KorvaneDocumentResourceComboBox(NativeCallForwarders::WpfComboForwarder::Hatchings, parent) {}

QString KorvaneHatchingComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvaneHatchingItem_ComboUpperDataTemplate");
}

QString KorvaneHatchingComboBox::GetText() const {
    return QStringLiteral("KorvaneHatchingComboBox");
}

void KorvaneHatchingComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

KorWEN_TypeItem KorvaneHatchingComboBox::ActionRecordType() const {
    return KorWEN_TypeItem::HatchingCombo;
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneHatchingComboBox::CreateItem(int id) {
    // An entry is made for whatever id is passed; its existence in the document is not checked
    // here. Ownership goes through SizedItem to the caller.
    auto item = std::make_unique<KorvaneItemsControlHatchingItem>();
    item->SetID(id);
    return SizedItem(std::move(item));
}

} // namespace KorvaneWpfControls
