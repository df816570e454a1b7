// The update visitor's rows for the plain list box and the general combo box.

#include "controls/wrapped/korvane_combo_box.h"
#include "controls/wrapped/korvane_list_box.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/set_state_rules.h"
#include "legacy/visitors/update_visitor_private.h"
#include "services/localization/localize_extension.h"

#include <QStringList>

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;
namespace Blocks = SetStateBlocks;
using Blocks::EntryState::Disabled;
using Blocks::EntryState::NotSelected;
using Blocks::EntryState::Selected;

// The host text whose third line stands for "no entry" in a combo box.
constexpr quint32 NoSelectionTextId = 300067;
constexpr int NoSelectionLine = 2;

bool IsFill(std::uint32_t command) {
    return command & (State::SecondInvisibleText | State::ScrollBarValues);
}

QString NoSelectionText() {
    const QStringList lines =
        WpfGuiHelpers::LocalizeExtension::GetKorvplotText(NoSelectionTextId).split('\n');
    // QStringList::value returns an empty string when the text has fewer than three lines, where
    // indexing with [] would be out of range. The combo visit calls SelectText with non-empty
    // text, so such an empty result matches nothing.
    return lines.value(NoSelectionLine);
}

// The entries of a combo box, separators not counted.
int EntryCount(const KorvaneComboBox& combo) {
    int entries = 0;
    for (int i = 0; i < combo.count(); ++i)
        entries += combo.IsSeparatorItem(i) ? 0 : 1;
    return entries;
}

// Takes a position without separators and looks up the real row. Callers check the range first, in
// the same && chain, and that order must stay.
bool IsEntryEnabled(const KorvaneComboBox& combo, int separatorFreeIndex) {
    return combo.IsItemEnabled(combo.ItemIndexOfSeparatorFree(separatorFreeIndex));
}

// Replaces the whole contents. The selection is collected while adding and applied once at the
// end, so it does not depend on what the combo selects by itself as items arrive.
void FillCombo(KorvaneComboBox& combo, const Blocks::ListBlock& list) {
    combo.clear();
    // A converted window brings its own look of the combo.
    auto* window = qobject_cast<CTevMaskeWpfWindow*>(combo.window());
    // A combo whose window is not a CTevMaskeWpfWindow fails the cast and is treated like one in a
    // window that was not created from XAML.
    if (!window || !window->GetIsCreatedFromXaml()) {
        // Read-only is the starting point for each style; the editable style is then switched on
        // over it, so this call has to come first.
        combo.SetIsReadOnly(true);
        if (list.comboStyle == Blocks::ComboStyle::Editable)
            combo.SetIsEditable(true);
        if (list.comboStyle == Blocks::ComboStyle::DropDownList ||
            list.comboStyle == Blocks::ComboStyle::Editable)
            combo.hidePopup();
    }
    int selected = -1;
    for (const Blocks::ListEntry& entry : list.entries) {
        // Empty entries get no row, so block positions and combo rows can drift apart. For A,
        // empty, B the last entry is third in the block but the second one added. The selection
        // therefore uses the index AddItem returns.
        if (entry.text.isEmpty())
            continue;
        const int index = combo.AddItem(entry.text, !(entry.state & Disabled));
        // If several entries carry the Selected bit, the last one wins; if none does, -1 leaves
        // the combo without a selection.
        if (entry.state & Selected)
            selected = index;
    }
    // The combo would keep its first item selected otherwise.
    combo.setCurrentIndex(selected);
}

// Looks for an enabled row with exactly this text. The search does not stop at the first hit, so
// with equal texts in rows 1 and 4 the combo ends on row 4.
void SelectText(KorvaneComboBox& combo, const QString& text) {
    bool matched = false;
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.IsItemEnabled(i) && combo.itemText(i) == text) {
            combo.setCurrentIndex(i);
            matched = true;
        }
    }
    if (matched)
        return;
    // Tested after the search, so a real enabled entry with the same wording takes precedence over
    // "no entry".
    if (text == NoSelectionText()) {
        combo.setCurrentIndex(-1);
    } else if (combo.isEditable()) {
        // The index is cleared first because changing it also rewrites the edit text of an
        // editable Qt combo; in the other order the new text would be lost. A combo that is not
        // editable keeps its selection when the text is unknown.
        combo.setCurrentIndex(-1);
        combo.setEditText(text);
    }
}

} // namespace

void CTevWpfUpdateControlVisitor::visit(KorvaneListBox& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    const std::uint32_t c = item->State;
    // A fill command without a readable list block gives nullopt and falls through to the row
    // selection below, which still tests its own bits.
    if (const auto list = IsFill(c) ? Blocks::ListBlockOf(*item) : std::nullopt) {
        control.clear();
        switch (list->selectionMode) {
        case Blocks::ListSelectionMode::Single:
            control.setSelectionMode(QAbstractItemView::SingleSelection);
            break;
        case Blocks::ListSelectionMode::Multiple:
            control.setSelectionMode(QAbstractItemView::MultiSelection);
            break;
        // Covers None as well as any other mode. For None the entries are added but their
        // selection bits are skipped in the loop below.
        default:
            control.setSelectionMode(QAbstractItemView::ExtendedSelection);
            break;
        }
        for (const Blocks::ListEntry& entry : list->entries) {
            // Constructing the item with the list as parent appends it and hands it over: the list
            // owns it, and clear() deletes it at the next fill.
            auto* row = new QListWidgetItem(entry.text, &control);
            if (list->selectionMode == Blocks::ListSelectionMode::None)
                continue;
            if ((entry.state & Selected) && list->selectionMode == Blocks::ListSelectionMode::Single)
                control.setCurrentItem(row); // the one selected entry
            else if (entry.state & Selected)
                row->setSelected(true);
            else if (entry.state & NotSelected)
                row->setSelected(false);
        }
    } else if (c & (State::Minimum | State::Maximum | State::Default)) {
        // The value is a zero-based row here, unlike the one-based numbers of the combo box. With
        // five rows, -1 to 4 are accepted, and -1 clears the current row.
        const auto value = Blocks::ValueOf(*item);
        if (const auto index = value ? SetStateRules::Rounded(*value) : std::nullopt) {
            if (*index >= -1 && *index < control.count())
                control.setCurrentRow(*index);
        }
    }
    UpdateControlProperty(control);
}

// The steps are separate ifs, so one command can fill, set a text and set a value. Filling has to
// come first, because the later steps search the new entries; a value that applies overrides the
// selection made by text.
void CTevWpfUpdateControlVisitor::visit(KorvaneComboBox& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    const std::uint32_t c = item->State;
    if (const auto list = IsFill(c) ? Blocks::ListBlockOf(*item) : std::nullopt)
        FillCombo(control, *list);
    if (c & State::Text) {
        const QString text = QString::fromStdWString(item->Text);
        // An empty text empties the edit field of an editable combo; other combos keep their
        // selection.
        if (!text.isEmpty())
            SelectText(control, text);
        else if (control.isEditable())
            control.clearEditText();
    }
    if (c & State::Value) {
        const auto value = Blocks::ValueOf(*item);
        if (const auto n = value ? SetStateRules::Rounded(*value) : std::nullopt) {
            // Numbers count from 1 with separators left out: 3 selects position 2, and 0 clears
            // the selection. A number beyond the entries, or one naming a disabled entry, is
            // ignored.
            if (*n == 0)
                control.setCurrentIndex(-1);
            else if (*n >= 1 && *n <= EntryCount(control) && IsEntryEnabled(control, *n - 1))
                control.SelectBySeparatorFreeIndex(*n - 1);
        }
    }
    // Compares the whole command, unlike the bit tests above. The entry number follows the same
    // one-based rule, with 0 for no selection.
    if (c == State::SelectedIndex) {
        const auto quad = Blocks::SelectionQuadOf(*item);
        if (quad && !quad->multiple && quad->select) {
            if (quad->entry == 0)
                control.setCurrentIndex(-1);
            else if (quad->entry >= 1 && quad->entry <= EntryCount(control) &&
                     IsEntryEnabled(control, quad->entry - 1))
                control.SelectBySeparatorFreeIndex(quad->entry - 1);
        }
    }
    UpdateControlProperty(control);
}

} // namespace KorvaneWpfControls
