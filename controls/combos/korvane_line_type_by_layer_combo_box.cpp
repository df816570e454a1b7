/*
 * Ties a line type combo to one layer through a number property and a flag property. When either
 * changes, a common callback reads both and calls the update, which makes a layer record for the
 * combo's kind and passes it to the inherited by-layer handling.
 */
#include "controls/combos/korvane_line_type_by_layer_combo_box.h"

#include "controls/combos/korvane_by_layer_subclass_rule.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

namespace {

void LayerSettingChanged(ui::DependencyObject& object, const ui::PropertyChange&) {
    if (auto* combo = dynamic_cast<KorvaneLineTypeByLayerComboBox*>(&object))
        combo->UpdateItemUpToSelectedLayer(
            combo->GetValue(KorvaneLineTypeByLayerComboBox::LayerNumberUsedProperty),
            combo->GetValue(KorvaneLineTypeByLayerComboBox::IsLineTypeUsedByLayerProperty));
}

} // namespace

const ui::Property<int> KorvaneLineTypeByLayerComboBox::LayerNumberUsedProperty{
    "LayerNumberUsed", &KorvaneLineTypeByLayerComboBox::staticMetaObject, 0, ui::PropertyOption::None,
    &LayerSettingChanged};
const ui::Property<bool> KorvaneLineTypeByLayerComboBox::IsLineTypeUsedByLayerProperty{
    "IsLineTypeUsedByLayer", &KorvaneLineTypeByLayerComboBox::staticMetaObject, false,
    ui::PropertyOption::None, &LayerSettingChanged};

KorvaneLineTypeByLayerComboBox::KorvaneLineTypeByLayerComboBox(QWidget* parent)
    : KorvaneLineTypeComboBox(parent) {}

void KorvaneLineTypeByLayerComboBox::UpdateItemUpToSelectedLayer(int layer, bool usedByLayer) {
    // No layer is chosen below 0, and the combo stays as it is.
    if (layer < 0)
        return;
    InvalidateDataGridControlsVisualBecauseOfByLayer(true, LayerRecordFor(Kind(), layer, usedByLayer));
}

// Repeats the base's body on purpose: here *this has this class's type, so the visitor's overload
// is picked for it and not for the plain line type combo.
void KorvaneLineTypeByLayerComboBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
