#pragma once

#include "controls/combos/korvane_line_type_combo_box.h"

namespace KorvaneWpfControls {

// A line type combo with its own layer settings: whenever the layer or whether it supplies the line type
// changes, the combo takes the layer's state.
class FORMLOOM_EXPORT KorvaneLineTypeByLayerComboBox : public KorvaneLineTypeComboBox {
    Q_OBJECT
public:
    // The layer whose settings the combo follows; below 0 for none.
    static const ui::Property<int> LayerNumberUsedProperty;
    // Whether that layer supplies the line type.
    static const ui::Property<bool> IsLineTypeUsedByLayerProperty;

    explicit KorvaneLineTypeByLayerComboBox(QWidget* parent = nullptr);

    // Takes the state of `layer`, which supplies the line type when `usedByLayer`.
    void UpdateItemUpToSelectedLayer(int layer, bool usedByLayer);

    // Legacy masks leave this combo to itself: its visits do nothing.
    void accept(ITevMaskeWpfVisitor& visitor) override;
};

} // namespace KorvaneWpfControls
