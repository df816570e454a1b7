#pragma once

#include "controls/combos/wpf_in_place_list.h"

namespace KorvaneWpfControls {

// Fillings 0 (or 1 without WithZero) to 255, each drawn as the host's filling.
class FORMLOOM_EXPORT KorvaneFillingComboBox : public WPFInPlaceList {
    Q_OBJECT
public:
    // The last filling of the fixed range.
    static constexpr int LastFilling = 255;

    // Whether filling 0 is listed; a property, so that a mask's export keeps it.
    static const ui::Property<bool> WithZeroProperty;

    explicit KorvaneFillingComboBox(QWidget* parent = nullptr);

    bool WithZero() const;
    void SetWithZero(bool withZero);

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    int ActionRecordIndex(int itemIndex) const override;
    KorWEN_TypeItem ActionRecordType() const override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;
    // Entries are made only for ids outside the fixed range.
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;

protected:
    void OnInitialized() override;

private:
    void Fill();
    void OnWithZeroChanged(const bool& oldValue, const bool& newValue);
};

} // namespace KorvaneWpfControls
