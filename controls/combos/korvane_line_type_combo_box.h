#pragma once

#include "controls/combos/korvane_by_layer_combo_box.h"

namespace KorvaneWpfControls {

// The line types of the document, each entry drawn as a sample stroke with its name.
class FORMLOOM_EXPORT KorvaneLineTypeComboBox : public KorvaneByLayerComboBox {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    explicit KorvaneLineTypeComboBox(QWidget* parent = nullptr);

    // The highest line type listed; 0 lists all. A change refills a loaded combo.
    int MaxLineTypes() const;
    void SetMaxLineTypes(int maxLineTypes);

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    int ActionRecordIndex(int itemIndex) const override;
    KorWEN_TypeItem ActionRecordType() const override;
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;
    void refreshItemProperties(KorvaneItemsControlItemBase& item,
                               const WpfControlInitObjectPtr& init) override;
    void refreshItemProperties() override;
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;

private:
    void Fill();

    int m_maxLineTypes = 0;
};

} // namespace KorvaneWpfControls
