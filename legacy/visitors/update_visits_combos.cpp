// The update visitor's rows for the attribute combo boxes.

#include "controls/combos/korvane_by_layer_combo_box.h"
#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/combos/korvane_hatching_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_line_type_combo_box.h"
#include "controls/combos/korvane_pattern_combo_box.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/set_state_rules.h"

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;
namespace Blocks = SetStateBlocks;

// Either bit alone is enough, and other bits in the command do not matter. That is looser than the
// tests for a value or a selected index in UpdateAttributeCombo, which compare the whole command.
bool IsFill(std::uint32_t command) {
    return command & (State::SecondInvisibleText | State::ScrollBarValues);
}

// Gives the upper bound for separator-free positions. Rows A, separator, B make count() 3 but two
// entries, so the highest position a selection may name is 1.
int EntryCount(const KorvaneComboBox& combo) {
    int entries = 0;
    for (int i = 0; i < combo.count(); ++i)
        entries += combo.IsSeparatorItem(i) ? 0 : 1;
    return entries;
}

} // namespace

void CTevWpfUpdateControlVisitor::UpdateAttributeCombo(WPFInPlaceList& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    const std::uint32_t c = item->State;
    if (c == State::Value) {
        // Values are set by id: an in-place list takes 0 as the id it is, never as "no selection".
        const auto value = Blocks::ValueOf(*item);
        // A missing value, or one that Rounded cannot turn into an int, leaves the selection as it
        // was.
        if (const auto id = value ? SetStateRules::Rounded(*value) : std::nullopt)
            control.SetCurrentValue(WPFInPlaceList::SelectedValueProperty, QVariant(*id));
    } else if (c == State::SelectedIndex) {
        // A quad that addresses several entries, or that does not ask for selecting, changes
        // nothing here.
        const auto quad = Blocks::SelectionQuadOf(*item);
        if (quad && !quad->multiple && quad->select) {
            // The record counts entries from 1, so entry 3 becomes position 2. Entry 0 means no
            // selection and has its own branch, because its index of -1 would fail the range check
            // below. The enabled check comes after the range check, so the row lookup gets a
            // position that exists.
            const int index = quad->entry - 1;
            if (quad->entry == 0)
                control.SelectBySeparatorFreeIndex(-1);
            else if (index >= 0 && index < EntryCount(control) &&
                     control.IsItemEnabled(control.ItemIndexOfSeparatorFree(index)))
                control.SelectBySeparatorFreeIndex(index);
        }
    }
    if (const auto list = IsFill(c) ? Blocks::ListBlockOf(*item) : std::nullopt) {
        // The entries stay the combo's own; the block only disables and selects by position.
        int position = 0;
        // Position counts the block's entries and ItemIndexOfSeparatorFree turns it into a row.
        // With rows A, separator, B the second entry has position 1 and concerns B. The position
        // advances even when no item is found, so later entries stay aligned.
        for (const Blocks::ListEntry& entry : list->entries) {
            const int row = control.ItemIndexOfSeparatorFree(position);
            if (KorvaneItemsControlItemBase* existing = control.ItemModel().ItemAt(row)) {
                if (entry.state & Blocks::EntryState::Disabled)
                    existing->SetIsEnabled(false);
                if (entry.state & Blocks::EntryState::Selected)
                    control.SelectBySeparatorFreeIndex(position);
            }
            ++position;
        }
    }
    // Redraw is tested as a bit and can accompany the steps above. A combo that is no
    // KorvaneByLayerComboBox ignores it.
    if (c & State::Redraw) {
        if (auto* byLayer = dynamic_cast<KorvaneByLayerComboBox*>(&control))
            byLayer->InvalidateVisualBecauseOfByLayer();
    }
    // Reached even when the command changed nothing above; a missing record is what skips it.
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneColorComboBox& control) {
    UpdateAttributeCombo(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneLineThicknessComboBox& control) {
    UpdateAttributeCombo(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneLineTypeComboBox& control) {
    UpdateAttributeCombo(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneFillingComboBox& control) {
    UpdateAttributeCombo(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneHatchingComboBox& control) {
    UpdateAttributeCombo(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvanePatternComboBox& control) {
    UpdateAttributeCombo(control);
}

} // namespace KorvaneWpfControls
