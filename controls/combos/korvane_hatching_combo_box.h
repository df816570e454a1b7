#pragma once

#include "controls/combos/wpf_in_place_list.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"

namespace KorvaneWpfControls {

// The hatchings of the document.
class FORMLOOM_EXPORT KorvaneHatchingComboBox : public WPFInPlaceList, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    explicit KorvaneHatchingComboBox(QWidget* parent = nullptr);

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

    std::optional<int> m_document;
};

} // namespace KorvaneWpfControls
