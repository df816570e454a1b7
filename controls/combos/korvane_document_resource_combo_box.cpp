/*
 * Lists the resources of one kind found in the document that the init object names.
 * OnInitObjectChanged notices a change of document and calls Fill, which asks the host for the IDs
 * and replaces all entries. Derived classes supply the resource kind and, through CreateItem, the
 * entries. The selected ID is what is reported as the value.
 */
#include "controls/combos/korvane_document_resource_combo_box.h"

#include "controls/combos/selected_value_rule.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "legacy/forwarders/wpf_combo_forwarder.h"

namespace KorvaneWpfControls {

KorvaneDocumentResourceComboBox::KorvaneDocumentResourceComboBox(int resourceKind, QWidget* parent)
    : WPFInPlaceList(parent), m_resourceKind(resourceKind) {}

int KorvaneDocumentResourceComboBox::ActionRecordIndex(int itemIndex) const {
    return itemIndex + 1;
}

std::optional<double> KorvaneDocumentResourceComboBox::GetItemValue(std::uint32_t valueType) const {
    if (valueType != KorWenState::Value)
        return std::nullopt;
    return SelectedIdValue(*this);
}

bool KorvaneDocumentResourceComboBox::shouldNotifyOldMasksLogicOnSelectionChanged() const {
    return ComboBoxReportingRule();
}

void KorvaneDocumentResourceComboBox::refreshItemProperties(KorvaneItemsControlItemBase& item,
                                                            const WpfControlInitObjectPtr& init) {
    item.SetInitObject(init);
}

void KorvaneDocumentResourceComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                          const WpfControlInitObjectPtr& newValue) {
    // A null init object keeps the present entries, and so does another init object for the same
    // document. The stored document is empty at first, so the first real one fills the list
    // whatever its ID is.
    if (!newValue || (m_document && *m_document == newValue->KorvaneDocID))
        return;
    // Stored before filling, so a repeated notice for this document during Fill does not start a
    // second one.
    m_document = newValue->KorvaneDocID;
    Fill(newValue);
}

// Needs a non-null init object, which the caller has checked.
void KorvaneDocumentResourceComboBox::Fill(const WpfControlInitObjectPtr& init) {
    std::vector<std::unique_ptr<KorvaneItemsControlItemBase>> items;
    if (!ExtraValueText().isEmpty())
        items.push_back(CreateExtraItem(ExtraValueText()));
    for (int id : NativeCallForwarders::WpfComboForwarder::GetComboListFromResourses(m_resourceKind,
                                                                                     init->KorvaneDocID)) {
        auto item = CreateItem(id);
        // Entries draw and are named in their document.
        item->SetInitObject(init);
        items.push_back(std::move(item));
    }
    SetItems(std::move(items));
}

} // namespace KorvaneWpfControls
