/*
 * Hands the group box to a visitor as its own concrete type.
 */
#include "controls/wrapped/korvane_group_box.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

void KorvaneGroupBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
