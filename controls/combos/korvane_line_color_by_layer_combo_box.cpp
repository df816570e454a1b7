/*
 * Two properties, a layer number and a flag, decide which layer state this combo shows. A change
 * of either one runs a shared callback, which reads both current values and passes them on
 * together. The update turns them into a layer record for the combo's kind and hands it to the
 * inherited by-layer handling.
 */
#include "controls/combos/korvane_line_color_by_layer_combo_box.h"

#include "controls/combos/korvane_by_layer_subclass_rule.h"

namespace KorvaneWpfControls {

namespace {

void LayerSettingChanged(ui::DependencyObject& object, const ui::PropertyChange&) {
    if (auto* combo = dynamic_cast<KorvaneLineColorByLayerComboBox*>(&object))
        combo->UpdateItemUpToSelectedLayer(
            combo->GetValue(KorvaneLineColorByLayerComboBox::LayerNumberUsedProperty),
            combo->GetValue(KorvaneLineColorByLayerComboBox::IsLineColorUsedByLayerProperty));
}

} // namespace

const ui::Property<int> KorvaneLineColorByLayerComboBox::LayerNumberUsedProperty{
    "LayerNumberUsed", &KorvaneLineColorByLayerComboBox::staticMetaObject, 0, ui::PropertyOption::None,
    &LayerSettingChanged};
const ui::Property<bool> KorvaneLineColorByLayerComboBox::IsLineColorUsedByLayerProperty{
    "IsLineColorUsedByLayer", &KorvaneLineColorByLayerComboBox::staticMetaObject, false,
    ui::PropertyOption::None, &LayerSettingChanged};

KorvaneLineColorByLayerComboBox::KorvaneLineColorByLayerComboBox(QWidget* parent)
    : KorvaneColorComboBox(parent) {}

void KorvaneLineColorByLayerComboBox::UpdateItemUpToSelectedLayer(int layer, bool usedByLayer) {
    // A negative number stands for no layer: the combo keeps the state it took last.
    if (layer < 0)
        return;
    InvalidateDataGridControlsVisualBecauseOfByLayer(true, LayerRecordFor(Kind(), layer, usedByLayer));
}

} // namespace KorvaneWpfControls
