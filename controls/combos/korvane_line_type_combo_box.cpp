/*
 * Lists the line types the host reports for the document, up to an optional highest id. The list
 * is filled when the init object brings a new document, and again when the limit changes on a
 * loaded combo. Filling creates the entries with their names, puts them into the model and then
 * gives them the init object.
 */
#include "controls/combos/korvane_line_type_combo_box.h"

#include "controls/combos/selected_value_rule.h"
#include "controls/lists/korvane_items_control_line_type_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/startup/korvane_process_state.h"
#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

KorvaneLineTypeComboBox::KorvaneLineTypeComboBox(QWidget* parent)
    : KorvaneByLayerComboBox(LineTypeKind, parent) {}

int KorvaneLineTypeComboBox::MaxLineTypes() const {
    return m_maxLineTypes;
}

void KorvaneLineTypeComboBox::SetMaxLineTypes(int maxLineTypes) {
    // Setting the same limit again costs no refill. Before loading, a new limit is just stored and
    // the next Fill applies it.
    if (m_maxLineTypes == maxLineTypes)
        return;
    m_maxLineTypes = maxLineTypes;
    if (IsLoaded())
        Fill();
}

QString KorvaneLineTypeComboBox::GetSpecialUpperTemplateName() const {
    return QStringLiteral("korvaneLineTypeItem_ComboUpperDataTemplate");
}

QString KorvaneLineTypeComboBox::GetText() const {
    return QStringLiteral("KorvaneLineTypeComboBox");
}

void KorvaneLineTypeComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

int KorvaneLineTypeComboBox::ActionRecordIndex(int itemIndex) const {
    // Turns the row, counted from 0, into a record index counted from 1.
    return itemIndex + 1;
}

KorWEN_TypeItem KorvaneLineTypeComboBox::ActionRecordType() const {
    return KorWEN_TypeItem::StrokeCombo;
}

std::optional<double> KorvaneLineTypeComboBox::GetItemValue(std::uint32_t valueType) const {
    // The selected id is the answer to a request for the value; any other request gets none.
    if (valueType != KorWenState::Value)
        return std::nullopt;
    return SelectedIdValue(*this);
}

std::unique_ptr<KorvaneItemsControlItemBase> KorvaneLineTypeComboBox::CreateItem(int id) {
    const WpfControlInitObjectPtr init = InitObject();
    // The init object is required while the host runs, because the name is read from its document.
    // Outside the host an entry is still made, with its id but without a name from the host.
    if (!init && KorvaneProcessState::IsKorvaneRunning())
        return nullptr;
    auto item = std::make_unique<KorvaneItemsControlLineTypeItem>(id);
    if (ItemHeight() > 0)
        item->SetHeight(ItemHeight());
    if (init && KorvaneProcessState::IsKorvaneRunning()) {
        std::wstring text;
        GetLineTypeItemText(id, text, init->KorvaneDocID);
        item->SetItemName(QString::fromStdWString(text));
    }
    SetByLayerBindings(*item);
    return item;
}

void KorvaneLineTypeComboBox::refreshItemProperties(KorvaneItemsControlItemBase& item,
                                                    const WpfControlInitObjectPtr& init) {
    item.SetInitObject(init);
}

void KorvaneLineTypeComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                                                  const WpfControlInitObjectPtr& newValue) {
    // Refilled before the base runs, so that the base meets the entries of the new document.
    if (TakeNewDocument(newValue))
        Fill();
    KorvaneByLayerComboBox::OnInitObjectChanged(oldValue, newValue);
}

void KorvaneLineTypeComboBox::refreshItemProperties() {
    const WpfControlInitObjectPtr init = InitObject();
    for (int row = 0; row < ItemModel().Count(); ++row)
        ItemModel().ItemAt(row)->SetInitObject(init);
}

void KorvaneLineTypeComboBox::Fill() {
    const WpfControlInitObjectPtr init = InitObject();
    // Without an init object there is no document to ask, and the present entries stay.
    if (!init)
        return;
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    for (int id : NativeCallForwarders::WpfComboForwarder::GetComboListFromResourses(
             NativeCallForwarders::WpfComboForwarder::LineTypes, init->KorvaneDocID)) {
        // The limit is compared with the id, not with the number of entries: a limit of 5 on the
        // ids 1, 5 and 9 keeps 1 and 5. With 0 or less the test is off.
        if (m_maxLineTypes > 0 && id > m_maxLineTypes)
            continue;
        if (auto item = CreateItem(id))
            items.push_back(std::move(item));
    }
    SetItems(std::move(items));
    // Works on the model's entries, so SetItems has to come first.
    refreshItemProperties();
}

} // namespace KorvaneWpfControls
