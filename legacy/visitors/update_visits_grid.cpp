// Update visit of the attribute grid.
#include "controls/grid/korvane_grid_control.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"

namespace KorvaneWpfControls {

// The grid's contents belong to the module: any set-state call reloads them; the record's item model
// is not kept.
void CTevWpfUpdateControlVisitor::visit(KorvaneGridControl& control) {
    control.UpdateData();
}

} // namespace KorvaneWpfControls
