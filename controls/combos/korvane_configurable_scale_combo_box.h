#pragma once

#include "controls/combos/korvane_edit_combo_box.h"

#include <QStringList>

#include <vector>

namespace KorvaneWpfControls {

// An editable drawing scale ("1:100"): its fixed entries are the host's scale list, its texts come from
// the host's colon-scale converter, and the user may type any scale besides.
class FORMLOOM_EXPORT KorvaneConfigurableScaleComboBox : public KorvaneEditComboBox {
    Q_OBJECT
public:
    // The range of scale denominators the combo takes.
    static constexpr double SmallestDenominator = 9.9e-05;
    static constexpr double LargestDenominator = 500001.0;

    explicit KorvaneConfigurableScaleComboBox(QWidget* parent = nullptr);
    ~KorvaneConfigurableScaleComboBox() override;

    // The fixed entries as the validation set-up built them: texts, display infos and values.
    const QStringList& FixedItemTexts() const;
    const QStringList& FixedItemDisplayInfos() const;
    const std::vector<double>& FixedValues() const;

    // Reads a text into a scale: through the converter, else as a number of the current culture. False
    // when neither gives a finite value.
    static bool ConvertSelectedValueToDouble(const QUuid& converter, const QString& text, double& value);
    // Shows `value` in the text part as its value and default; `resetVariable` first clears its variable
    // state.
    void SetActualValueToTheEditablePart(double value, bool resetVariable);

    void ConfigureSpecialValidationForCombobox() override;
    bool IsValueAlreadyOnItemsList(const QString& text) override;
    bool changeSelectionThroughData(EditableItem* item) override;

protected:
    void OnComboLoaded() override;

private:
    void BuildFixedLists();

    QStringList m_fixedTexts;
    QStringList m_fixedInfos;
    std::vector<double> m_fixedValues;
    bool m_configuring = false;
};

} // namespace KorvaneWpfControls
