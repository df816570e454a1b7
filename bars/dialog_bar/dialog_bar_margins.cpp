/*
 * Works out button margins from visibility and kind alone, without touching a widget. The result
 * vectors have the sizes of the inputs, so a margin belongs to the slot with the same index.
 */
#include "bars/dialog_bar/dialog_bar_margins.h"

namespace KorvaneWpfControls {

DialogBarMargins LayOutDialogBarMargins(const std::vector<DialogBarSlot>& left,
                                        const std::vector<DialogBarSlot>& toggle,
                                        const std::vector<DialogBarSlot>& right, int iconGap) {
    DialogBarMargins m;
    m.left.resize(left.size());
    m.toggle.resize(toggle.size());
    m.right.resize(right.size());
    std::optional<ui::Thickness>* lastLeft = nullptr;
    std::optional<ui::Thickness>* lastToggle = nullptr;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i].visible) {
            m.left[i] = ui::Thickness(0, 0, iconGap, 0);
            lastLeft = &m.left[i];
        }
    for (std::size_t i = 0; i < toggle.size(); ++i)
        if (toggle[i].visible) {
            m.toggle[i] = ui::Thickness(0, 0, iconGap, 0);
            lastToggle = &m.toggle[i];
        }
    // The toggles stand after the left buttons, so a visible toggle is the last of both groups.
    // With neither group visible there is nothing to reset.
    if (auto* last = lastToggle ? lastToggle : lastLeft)
        *last = ui::Thickness(0);
    const DialogBarSlot* previous = nullptr;
    bool first = true;
    for (std::size_t i = 0; i < right.size(); ++i) {
        if (!right[i].visible)
            continue;
        // Hidden slots never become `previous`. With an iconGap of 4, icon, hidden, icon, text
        // gives 0, none, 4, 8.
        const bool bothIcons = previous && previous->icon && right[i].icon;
        m.right[i] = first ? ui::Thickness(0)
                           : ui::Thickness(bothIcons ? iconGap : DialogBarGapBetweenButtons, 0, 0, 0);
        first = false;
        previous = &right[i];
    }
    return m;
}

} // namespace KorvaneWpfControls
