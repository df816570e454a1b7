#pragma once

#include "controls/combos/korvane_line_thickness_combo_box.h"

namespace KorvaneWpfControls {

// A pen combo with its own layer settings: whenever the layer or whether it supplies the pen changes,
// the combo takes the layer's state.
class FORMLOOM_EXPORT KorvaneLineThicknessByLayerComboBox : public KorvaneLineThicknessComboBox {
    Q_OBJECT
public:
    // The layer whose settings the combo follows; below 0 for none.
    static const ui::Property<int> LayerNumberUsedProperty;
    // Whether that layer supplies the pen.
    static const ui::Property<bool> IsLinePenUsedByLayerProperty;

    explicit KorvaneLineThicknessByLayerComboBox(QWidget* parent = nullptr);

    // Takes the state of `layer`, which supplies the pen when `usedByLayer`.
    void UpdateItemUpToSelectedLayer(int layer, bool usedByLayer);
};

} // namespace KorvaneWpfControls
