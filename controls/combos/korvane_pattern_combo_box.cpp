#include "controls/combos/korvane_pattern_combo_box.h"

#include "controls/combos/selected_value_rule.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

namespace {

// The patterns of the host's own range (256 to 510) cannot be deleted by the user.
constexpr int FirstHostPattern = 256;
constexpr int LastHostPattern = 510;

} // namespace

KorvanePatternComboBox::KorvanePatternComboBox(QWidget* parent) : WPFInPlaceList(parent) {}

void KorvanePatternComboBox::SetDeleteItemCommand(KorvaneItemsControlPatternItem::DeleteCommand command) {
    m_delete = std::move(command);
    for (int row = 0; row < ItemModel().Count(); ++row)
        if (auto* pattern = dynamic_cast<KorvaneItemsControlPatternItem*>(ItemModel().ItemAt(row))) {
            pattern->SetDeleteItemCommand(m_delete);
            pattern->SetIsDeleteIconVisible(m_delete && IsDeletablePattern(pattern->ID()));
        }
}

bool KorvanePatternComboBox::IsDeletablePattern(int id) {
    return id < FirstHostPattern || id > LastHostPattern;
}

QString KorvanePatternComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvanePatternItem_ComboUpperDataTemplate");
}

QString KorvanePatternComboBox::GetText() const {
    return QStringLiteral("KorvanePatternComboBox");
}

void KorvanePatternComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

int KorvanePatternComboBox::ActionRecordIndex(int itemIndex) const {
    return itemIndex + 1;
}

KorWEN_TypeItem KorvanePatternComboBox::ActionRecordType() const {
    return KorWEN_TypeItem::PatternCombo;
}

std::optional<double> KorvanePatternComboBox::GetItemValue(std::uint32_t valueType) const {
    if (valueType != KorWenState::Value)
        return std::nullopt;
    return SelectedIdValue(*this);
}

bool KorvanePatternComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvanePatternComboBox::CreateItem(int id) {
    auto item = std::make_unique<KorvaneItemsControlPatternItem>();
    item->SetID(id);
    item->SetDeleteItemCommand(m_delete);
    item->SetIsDeleteIconVisible(m_delete && IsDeletablePattern(id));
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    return item;
}

void KorvanePatternComboBox::refreshItemProperties(KorvaneItemsControlItemBase& item,
                                                   const WpfControlInitObjectPtr& init) {
    item.SetInitObject(init);
}

void KorvanePatternComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                 const WpfControlInitObjectPtr& newValue) {
    if (!newValue || (m_document && *m_document == newValue->KorvaneDocID))
        return;
    m_document = newValue->KorvaneDocID;
    Fill(newValue);
}

void KorvanePatternComboBox::Fill(const WpfControlInitObjectPtr& init) {
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    for (int id : NativeCallForwarders::WpfComboForwarder::GetComboListFromResourses(
             NativeCallForwarders::WpfComboForwarder::Patterns, init->KorvaneDocID)) {
        auto item = CreateItem(id);
        // Entries draw and are named in their document.
        item->SetInitObject(init);
        items.push_back(std::move(item));
    }
    SetItems(std::move(items));
}

} // namespace KorvaneWpfControls
