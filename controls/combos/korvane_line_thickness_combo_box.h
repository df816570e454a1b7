#pragma once

#include "controls/combos/korvane_by_layer_combo_box.h"

namespace KorvaneWpfControls {

// The pens of the document (or pens 1 to NumberOfItems), each entry drawn as a line of its thickness.
class FORMLOOM_EXPORT KorvaneLineThicknessComboBox : public KorvaneByLayerComboBox {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    // Whether colours and pens are coupled; handed to every entry.
    static const ui::Property<bool> ColorPenCouplingProperty;

    explicit KorvaneLineThicknessComboBox(QWidget* parent = nullptr);

    // How many pens are listed: 0 or less lists the document's pens, else pens 1 to n.
    int NumberOfItems() const;
    void SetNumberOfItems(int count);

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    int ActionRecordIndex(int itemIndex) const override;
    KorWEN_TypeItem ActionRecordType() const override;
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;
    void refreshItemProperties(KorvaneItemsControlItemBase& item,
                               const WpfControlInitObjectPtr& init) override;
    void refreshItemProperties() override;
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;

protected:
    void OnByLayerStateChanged() override { PushConvertedName(); }

private:
    void OnColorPenCouplingChanged(const bool& oldValue, const bool& newValue);
    void Fill();
    void PushConvertedName();

    int m_numberOfItems = -1;
};

} // namespace KorvaneWpfControls
