#pragma once

#include "controls/combos/wpf_in_place_list.h"
#include "controls/lists/korvane_items_control_pattern_item.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"

namespace KorvaneWpfControls {

// The patterns of the document. With a delete command the patterns a user may delete show a delete icon.
class FORMLOOM_EXPORT KorvanePatternComboBox : public WPFInPlaceList, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    explicit KorvanePatternComboBox(QWidget* parent = nullptr);

    // Runs with a pattern's id when its delete icon is clicked; handed to each entry.
    void SetDeleteItemCommand(KorvaneItemsControlPatternItem::DeleteCommand command);
    // Whether the entry of `id` shows the delete icon while a command is set: not for the patterns of
    // the host's own range.
    static bool IsDeletablePattern(int id);

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    int ActionRecordIndex(int itemIndex) const override;
    KorWEN_TypeItem ActionRecordType() const override;
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;
    void refreshItemProperties(KorvaneItemsControlItemBase& item,
                               const WpfControlInitObjectPtr& init) override;
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;

private:
    void Fill(const WpfControlInitObjectPtr& init);

    KorvaneItemsControlPatternItem::DeleteCommand m_delete;
    std::optional<int> m_document;
};

} // namespace KorvaneWpfControls
