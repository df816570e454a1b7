#include "controls/combos/korvane_hatching_combo_box.h"

#include "controls/lists/korvane_items_control_hatching_item.h"
#include "controls/lists/korvane_items_control_text_item.h"

#include "controls/combos/selected_value_rule.h"
#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

KorvaneHatchingComboBox::KorvaneHatchingComboBox(QWidget* parent) : WPFInPlaceList(parent) {}

QString KorvaneHatchingComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvaneHatchingItem_ComboUpperDataTemplate");
}

QString KorvaneHatchingComboBox::GetText() const {
    return QStringLiteral("KorvaneHatchingComboBox");
}

void KorvaneHatchingComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

int KorvaneHatchingComboBox::ActionRecordIndex(int itemIndex) const {
    return itemIndex + 1;
}

KorWEN_TypeItem KorvaneHatchingComboBox::ActionRecordType() const {
    return KorWEN_TypeItem::HatchingCombo;
}

std::optional<double> KorvaneHatchingComboBox::GetItemValue(std::uint32_t valueType) const {
    if (valueType != KorWenState::Value)
        return std::nullopt;
    return SelectedIdValue(*this);
}

bool KorvaneHatchingComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneHatchingComboBox::CreateItem(int id) {
    auto item = std::make_unique<KorvaneItemsControlHatchingItem>();
    item->SetID(id);
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    return item;
}

void KorvaneHatchingComboBox::refreshItemProperties(KorvaneItemsControlItemBase& item,
                                                    const WpfControlInitObjectPtr& init) {
    item.SetInitObject(init);
}

void KorvaneHatchingComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                  const WpfControlInitObjectPtr& newValue) {
    if (!newValue || (m_document && *m_document == newValue->KorvaneDocID))
        return;
    m_document = newValue->KorvaneDocID;
    Fill(newValue);
}

void KorvaneHatchingComboBox::Fill(const WpfControlInitObjectPtr& init) {
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    for (int id : NativeCallForwarders::WpfComboForwarder::GetComboListFromResourses(
             NativeCallForwarders::WpfComboForwarder::Hatchings, init->KorvaneDocID)) {
        auto item = CreateItem(id);
        // Entries draw and are named in their document.
        item->SetInitObject(init);
        items.push_back(std::move(item));
    }
    SetItems(std::move(items));
}

} // namespace KorvaneWpfControls
