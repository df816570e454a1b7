#pragma once

#include "controls/combos/wpf_in_place_list.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"

namespace KorvaneWpfControls {

// The resources of one kind of the document the control's init object names, filled again whenever it
// names another document. Entries draw and are named in that document; the action record counts them
// from 1.
class FORMLOOM_EXPORT KorvaneDocumentResourceComboBox : public WPFInPlaceList,
                                                        public IWpfControlInitObjectConsumer {
    Q_OBJECT
public:
    int ActionRecordIndex(int itemIndex) const override;
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;
    void refreshItemProperties(KorvaneItemsControlItemBase& item,
                               const WpfControlInitObjectPtr& init) override;
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;

protected:
    // `resourceKind` is the host's resource kind of the list (WpfComboForwarder).
    KorvaneDocumentResourceComboBox(int resourceKind, QWidget* parent);

    // Gives a new entry the combo's item height, when it has one.
    template <class Item> std::unique_ptr<Item> SizedItem(std::unique_ptr<Item> item) const {
        if (ItemHeight() > 0)
            item->SetHeight(ItemHeight());
        return item;
    }

private:
    void Fill(const WpfControlInitObjectPtr& init);

    int m_resourceKind;
    std::optional<int> m_document;
};

} // namespace KorvaneWpfControls
