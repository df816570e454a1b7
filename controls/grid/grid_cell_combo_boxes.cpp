/*
 * Builds the three attribute combos of grid cells by joining an ordinary combo with the grid's two
 * flags. The flags are set at construction and have no setter, so a cell that needs other flags
 * needs a new combo.
 */
#include "controls/grid/grid_cell_combo_boxes.h"

namespace KorvaneWpfControls {

KorvaneDataGridColorComboBox::KorvaneDataGridColorComboBox(bool enabledByDefault, bool layerColumnHasCheckBox,
                                                           QWidget* parent)
    : KorvaneColorComboBox(parent), GridCellComboSettings(enabledByDefault, layerColumnHasCheckBox) {}

// The empty body keeps the base combo's handler from running when the init object changes. The
// line-type and pen combos have no such override and follow their base classes.
void KorvaneDataGridColorComboBox::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                       const WpfControlInitObjectPtr&) {}

KorvaneDataGridLineTypeComboBox::KorvaneDataGridLineTypeComboBox(bool enabledByDefault,
                                                                 bool layerColumnHasCheckBox, QWidget* parent)
    : KorvaneLineTypeComboBox(parent), GridCellComboSettings(enabledByDefault, layerColumnHasCheckBox) {}

KorvaneDataGridLineThicknessComboBox::KorvaneDataGridLineThicknessComboBox(bool enabledByDefault,
                                                                           bool layerColumnHasCheckBox,
                                                                           QWidget* parent)
    : KorvaneLineThicknessComboBox(parent), GridCellComboSettings(enabledByDefault, layerColumnHasCheckBox) {}

} // namespace KorvaneWpfControls
