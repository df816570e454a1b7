/*
 * Keeps a pen combo in step with one layer, given by a number property and a flag property.
 * Setting either one leads through the same callback to the update method, which builds the
 * layer's record for the combo's kind and lets the inherited by-layer code apply it.
 */
#include "controls/combos/korvane_line_thickness_by_layer_combo_box.h"

#include "controls/combos/korvane_by_layer_subclass_rule.h"

namespace KorvaneWpfControls {

namespace {

// The change itself is ignored, since the update needs both values and not just the one that
// changed.
void LayerSettingChanged(ui::DependencyObject& object, const ui::PropertyChange&) {
    if (auto* combo = dynamic_cast<KorvaneLineThicknessByLayerComboBox*>(&object))
        combo->UpdateItemUpToSelectedLayer(
            combo->GetValue(KorvaneLineThicknessByLayerComboBox::LayerNumberUsedProperty),
            combo->GetValue(KorvaneLineThicknessByLayerComboBox::IsLinePenUsedByLayerProperty));
}

} // namespace

const ui::Property<int> KorvaneLineThicknessByLayerComboBox::LayerNumberUsedProperty{
    "LayerNumberUsed", &KorvaneLineThicknessByLayerComboBox::staticMetaObject, 0, ui::PropertyOption::None,
    &LayerSettingChanged};
const ui::Property<bool> KorvaneLineThicknessByLayerComboBox::IsLinePenUsedByLayerProperty{
    "IsLinePenUsedByLayer", &KorvaneLineThicknessByLayerComboBox::staticMetaObject, false,
    ui::PropertyOption::None, &LayerSettingChanged};

KorvaneLineThicknessByLayerComboBox::KorvaneLineThicknessByLayerComboBox(QWidget* parent)
    : KorvaneLineThicknessComboBox(parent) {}

void KorvaneLineThicknessByLayerComboBox::UpdateItemUpToSelectedLayer(int layer, bool usedByLayer) {
    // Below 0 there is no layer to follow, so nothing is applied and the former state stays.
    if (layer < 0)
        return;
    InvalidateDataGridControlsVisualBecauseOfByLayer(true, LayerRecordFor(Kind(), layer, usedByLayer));
}

} // namespace KorvaneWpfControls
