#pragma once

#include "controls/combos/korvane_color_combo_box.h"

namespace KorvaneWpfControls {

// A colour combo with its own layer settings: whenever the layer or whether it supplies the colour changes,
// the combo takes the layer's state.
class KorvaneLineColorByLayerComboBox : public KorvaneColorComboBox {
    Q_OBJECT
public:
    // The layer whose settings the combo follows; below 0 for none.
    static const ui::Property<int> LayerNumberUsedProperty;
    // Whether that layer supplies the colour.
    static const ui::Property<bool> IsLineColorUsedByLayerProperty;

    explicit KorvaneLineColorByLayerComboBox(QWidget* parent = nullptr);

    // Takes the state of `layer`, which supplies the colour when `usedByLayer`.
    void UpdateItemUpToSelectedLayer(int layer, bool usedByLayer);
};

} // namespace KorvaneWpfControls
