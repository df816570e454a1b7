#pragma once

#include "controls/combos/korvane_edit_combo_box.h"

namespace KorvaneWpfControls {

// An editable symbol size in millimetres or inches: a double combo of lengths between 0.01 and 100 with
// the host's predefined sizes as its fixed entries.
class FORMLOOM_EXPORT KorvaneSymbolSizeComboBox : public KorvaneEditComboBox {
    Q_OBJECT
public:
    // The size GetSymbolSize gives for a text that does not read.
    static constexpr double FallbackSymbolSize = 3.0;

    explicit KorvaneSymbolSizeComboBox(QWidget* parent = nullptr);
    ~KorvaneSymbolSizeComboBox() override;

    // Replaces the entries with the host's predefined sizes for the current length unit.
    void InitDefaultValues();
    // Shows a size (in millimetres).
    void SetSymbolSize(double size);
    // The shown size; false when the text does not read as one.
    bool GetSymbolSize(double& size) const;
    // The shown size, or FallbackSymbolSize when the text does not read.
    double GetSymbolSize() const;
    // Appends a fixed entry for a size; a size without text is skipped.
    void AddItem(double size);
    // Removes every entry.
    void ClearItems();

    // Legacy-control answers: type 8 (Combobox); choices are reported like any combo's.
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Combobox; }
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    bool shouldNotifyOldMasksLogicOnSelectionChanged() const override;
};

} // namespace KorvaneWpfControls
