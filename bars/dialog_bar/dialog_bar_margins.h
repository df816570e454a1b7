#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/thickness.h"

#include <optional>
#include <vector>

namespace KorvaneWpfControls {

// One placeholder as the margin rule sees it: whether its button shows and whether it is an icon button.
struct DialogBarSlot {
    bool visible = false;
    bool icon = false;
};

// The margins of the bar's visible buttons, per table and slot; nullopt leaves a hidden button's margin.
struct DialogBarMargins {
    std::vector<std::optional<ui::Thickness>> left, toggle, right;
};

// The gap between a text button and its neighbour on the right side.
inline constexpr int DialogBarGapBetweenButtons = 8;

// Left buttons and then left toggles get `iconGap` to their right, except the last visible one of the
// two groups; right buttons get a left gap, `iconGap` between two icon buttons and the standard gap
// otherwise, and the first visible right button none.
FORMLOOM_EXPORT DialogBarMargins LayOutDialogBarMargins(const std::vector<DialogBarSlot>& left,
                                                        const std::vector<DialogBarSlot>& toggle,
                                                        const std::vector<DialogBarSlot>& right, int iconGap);

} // namespace KorvaneWpfControls
