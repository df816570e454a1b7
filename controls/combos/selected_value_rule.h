#pragma once

#include "controls/combos/wpf_in_place_list.h"

namespace KorvaneWpfControls {

// The value query of the combos whose value is their entry's number (line types, patterns, hatchings):
// the selected ID, or 0 when nothing is selected.
inline double SelectedIdValue(const WPFInPlaceList& combo) {
    const std::optional<int> id = combo.SelectedID();
    return id ? double(*id) : 0.0;
}

} // namespace KorvaneWpfControls
