// The update visits of the layer, symbol and scale combos and the face-style tree: a value sets the chosen
// id; a symbol combo also refills on the commands that change its symbols.

#include "controls/combos/korvane_face_style_tree_control.h"
#include "controls/combos/korvane_layer_combo_box.h"
#include "controls/combos/korvane_scale_combo_box.h"
#include "controls/combos/korvane_symbol_combo_box.h"
#include "controls/combos/korvane_symbol_size_combo_box.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/set_state_rules.h"
#include "legacy/visitors/update_visitor_private.h"

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;
namespace Blocks = SetStateBlocks;
// The commands that make a symbol combo read its symbols again.
constexpr std::uint32_t SymbolsChanged = State::SecondInvisibleText | State::ScrollBarValues | 0x20000000;

// Exactly the value command with a value: the entry of that id is chosen.
void ApplyValue(WPFInPlaceList& combo, const KORWEN_DlgItemTemplate& item) {
    if (item.State != State::Value)
        return;
    const auto value = Blocks::ValueOf(item);
    if (const auto id = value ? SetStateRules::Rounded(*value) : std::nullopt)
        combo.SetValue(WPFInPlaceList::SelectedValueProperty, QVariant(*id));
}

} // namespace

void CTevWpfUpdateControlVisitor::visit(KorvaneSymbolComboBox& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    ApplyValue(control, *item);
    if (item->State & SymbolsChanged) {
        if (control.SymbolSource() == SymbolResourceEnum::No_SymbolRecourceUsed)
            control.PopulateSymbolList(item->SecondBlock, KorWenBlockSize(item->SecondBlock));
        else
            control.PopulateIconList();
    }
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneScaleComboBox& control) {
    if (const KORWEN_DlgItemTemplate* item = Item())
        ApplyValue(control, *item);
    UpdateControlProperty(control);
}

// The symbol-size combo is updated as every attribute combo is.
void CTevWpfUpdateControlVisitor::visit(KorvaneSymbolSizeComboBox& control) {
    UpdateAttributeCombo(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneLayerComboBox& control) {
    if (const KORWEN_DlgItemTemplate* item = Item())
        ApplyValue(control, *item);
    UpdateControlProperty(control);
}

void CTevWpfUpdateControlVisitor::visit(KorvaneFaceStyleTreeControl& control) {
    if (const KORWEN_DlgItemTemplate* item = Item())
        ApplyValue(control, *item);
    UpdateControlProperty(control);
}

} // namespace KorvaneWpfControls
