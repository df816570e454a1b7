// The update visitor's row for the adaptive list: options and entries from the list block, values and the
// selection quad, always with the list's reporting switched off.

#include "controls/lists/adaptive_list_block.h"
#include "controls/lists/adaptive_list_index.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_item_model.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/additional_info.h"
#include "legacy/model/control_property.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/set_state_blocks.h"
#include "legacy/visitors/set_state_rules.h"

#include <QListView>

#include <cmath>

namespace KorvaneWpfControls {

namespace {

namespace State = KorWenState;
using Block = AdaptiveListBlock;
using Type = KorWEN_TypeItem;
using Mode = KorvaneAdaptiveListBox::SelectionModeEnum;

constexpr std::int32_t ExternalResponseBit = 0x200;
// Refills the entries without taking the block's options.
constexpr std::uint32_t RefillEntries = 0x20000000;
// A block limit of -1 counts as not given.
constexpr double UnsetLimit = -1.0;
constexpr double PatternValueTolerance = 0.001;
constexpr int FillingsWithoutZero = 255;
// The filter button kinds of the option bits, later bits winning.
constexpr std::pair<std::int16_t, int> FilterKinds[] = {
    {0x10, 1003}, {0x20, 1004}, {0x40, 1006}, {0x80, 1005}};
// A selection quad's state field: disable or enable the entry; any other value changes its selection.
constexpr int QuadDisable = 0;
constexpr int QuadEnable = 1;

// Switches the list's reporting off for the life of the update.
class QuietList {
public:
    // The destructor runs on every way out of the scope, early returns included, so reporting
    // cannot stay off by accident. The list is held by reference and must outlive this object.
    explicit QuietList(KorvaneAdaptiveListBox& list) : m_list(list) { m_list.SendEvents(false); }
    ~QuietList() { m_list.SendEvents(true); }
    QuietList(const QuietList&) = delete;
    QuietList& operator=(const QuietList&) = delete;

private:
    KorvaneAdaptiveListBox& m_list;
};

// A fill command rebuilds the entries from a list block; other commands read the same type block
// as a value or a selection quad. The caller must decide this before interpreting the block.
bool IsFill(std::uint32_t c) {
    return c & (State::SecondInvisibleText | State::ScrollBarValues | RefillEntries);
}

bool EntryEnabled(const KorvaneAdaptiveListBox& list, int row) {
    const KorvaneItemsControlItemBase* item = list.ItemAt(row);
    return item && item->IsEnabled();
}

// Maps a 0-based entry number that skips separators to the real row. With a separator at row 1,
// entry 1 is row 2 and entry 2 is row 3. A negative number or one past the last entry gives -1.
int RowOf(const KorvaneAdaptiveListBox& list, int separatorFree) {
    for (int row = 0, entries = 0; row < list.ItemCount(); ++row) {
        const KorvaneItemsControlItemBase* item = list.ItemAt(row);
        if (item && item->IsSeparator())
            continue;
        if (entries++ == separatorFree)
            return row;
    }
    return -1;
}

// Runs before the entries are filled, because the filling code reads back the selection mode set
// here.
void ApplyOptions(KorvaneAdaptiveListBox& list, const Block& block, ControlProperty* model,
                  bool dynamicMask) {
    const bool addButton = block.options & Block::OptionAddButton;
    list.SetValue(KorvaneAdaptiveListBox::IsEditBoxVisibleProperty, block.editBoxVisible);
    // A list without a title keeps its title visibility whatever the block says.
    if (!list.GetValue(KorvaneAdaptiveListBox::ListBoxTitleProperty).isEmpty())
        list.SetValue(KorvaneAdaptiveListBox::IsTitleVisibleProperty, block.titleVisible);
    list.SetValue(KorvaneAdaptiveListBox::IsAllNoneSelectButtonVisibleProperty, block.allNoneVisible);
    // Either bit makes the list adaptive, so an add button implies it.
    list.SetValue(KorvaneAdaptiveListBox::IsListBoxAdaptiveProperty,
                  bool(block.options & (Block::OptionAddButton | Block::OptionAdaptive)));
    list.SetAddButtonVisibility(addButton);
    // The filter button depends on the add button: a block that asks for the filter alone does not
    // show it.
    list.SetValue(KorvaneAdaptiveListBox::IsFilterSelectButtonVisibleProperty,
                  block.filterVisible && addButton);
    // Each set bit overwrites the kind before it. With 0x10 and 0x40 both set, 1003 is applied
    // first and 1006 remains. With no bit set the current kind stays.
    for (const auto& [bit, kind] : FilterKinds)
        if (block.options & bit)
            list.SetFilterButtonType(kind);
    list.SetSelectionMode(block.selectionMode);
    list.SetCheckedButton(block.checkedButton);
    const Type type = list.GetKorwenTypeFromListBoxType();
    // The limits are written as a pair, and the model keeps its own only when both are unset.
    if (model && (type == Type::IntegerListbox || type == Type::RealListbox) &&
        (block.minimum != UnsetLimit || block.maximum != UnsetLimit)) {
        model->SetValue(ControlProperty::MinValueProperty, QVariant(block.minimum));
        model->SetValue(ControlProperty::MaxValueProperty, QVariant(block.maximum));
    }
    if (model && type == Type::TextListbox && block.textLength > 0)
        model->SetValue(ControlProperty::TextLengthProperty, block.textLength);
    // In a dynamic dialog, a model whose exit button is on overrides the block's exit status with
    // 1.
    list.SetExitStatus(dynamicMask && model && model->IsExitButtonOn() ? 1 : block.exitStatus);
}

// Updates the existing rows in place, appends the missing ones and drops the surplus, so row i
// shows block entry i.
void FillTexts(KorvaneAdaptiveListBox& list, const Block& block) {
    const bool single = list.SelectionMode() == Mode::Single;
    if (single)
        list.SetIsCheckboxSelection(false);
    // Rows of another kind cannot be reused for texts. The first row stands for the whole list
    // here, and the list is emptied before refilling.
    if (list.ItemCount() > 0 && !dynamic_cast<KorvaneItemsControlTextItem*>(list.ItemAt(0)))
        list.SetItems({});
    int first = -1;
    const int count = int(block.entries.size());
    for (int i = 0; i < count; ++i) {
        const Block::Entry& entry = block.entries[std::size_t(i)];
        auto* item = dynamic_cast<KorvaneItemsControlTextItem*>(list.ItemAt(i));
        if (!item) {
            list.AddTextItem(entry.text);
            // Fetched again by index after the append, as the loop needs the item itself to set
            // its state.
            item = dynamic_cast<KorvaneItemsControlTextItem*>(list.ItemAt(i));
            if (!item)
                continue;
        }
        item->SetText(entry.text);
        item->SetIsCheckboxSelection(list.IsCheckboxSelection());
        const bool enabled = !(entry.state & Block::EntryDisabled);
        item->SetIsEnabled(enabled);
        // An entry counts as selected only if the block has a selection mode, its bit is set and
        // it is enabled.
        const bool selected = block.selectionMode != 0 && (entry.state & Block::EntrySelected) && enabled;
        // Multiple selection is applied row by row, while single selection only remembers the
        // first candidate. If entry 0 is selected but disabled and entries 1 and 2 are selected,
        // first becomes 1.
        if (!single)
            list.SetRowSelected(i, selected);
        else if (selected && first < 0)
            first = i;
    }
    // Surplus rows are taken from the end, which leaves the indices of the rows just filled
    // unchanged.
    while (list.ItemCount() > count)
        list.ItemModel().Take(list.ItemCount() - 1);
    // Set after the surplus rows are gone, so the index refers to the final list. It is -1 when no
    // entry qualified.
    if (single)
        list.SetSelectedIndex(first);
}

// Rows come from the list's own populate functions, which read the raw type block; the decoded
// entries add only the disabled and selected states.
void FillResources(KorvaneAdaptiveListBox& list, const KORWEN_DlgItemTemplate& item, const Block& block,
                   bool withOptions) {
    const Type type = list.GetKorwenTypeFromListBoxType();
    const int n = int(block.entries.size());
    // The count is set before the list is populated further down.
    if (type == Type::ColorListbox || type == Type::PenListbox)
        list.SetValue(KorvaneAdaptiveListBox::NumberOfItemsProperty, n);
    if (type == Type::FillingListbox || type == Type::ColorListbox || type == Type::PenListbox)
        if (type == Type::FillingListbox && n == FillingsWithoutZero)
            list.SetValue(KorvaneAdaptiveListBox::FillingWithZeroProperty, false);
    // This overrides what ApplyOptions may have set just before: resource lists are neither
    // adaptive nor selected by check boxes.
    list.SetValue(KorvaneAdaptiveListBox::IsListBoxAdaptiveProperty, false);
    list.SetIsCheckboxSelection(false);
    list.PopulateIconList(item.TypeBlock, SetStateBlocks::TypeBlockSize(item));
    // The second block is read only for commands that carry options, so a plain refill leaves it
    // alone.
    if (type == Type::SymbolListbox && withOptions)
        list.PopulateSymbolList(item.SecondBlock, KorWenBlockSize(item.SecondBlock));
    // The populated list may hold more or fewer rows than the block has entries. Stopping at the
    // smaller number keeps both the entry index and ItemAt in range.
    const int rows = std::min(n, list.ItemCount());
    for (int i = 0; i < rows; ++i)
        if (block.entries[std::size_t(i)].state & Block::EntryDisabled)
            list.ItemAt(i)->SetIsEnabled(false);
    // Single mode stops at the first entry marked as selected; later marks are ignored.
    if (block.selectionMode == 1) {
        for (int i = 0; i < rows; ++i) {
            if (block.entries[std::size_t(i)].state & Block::EntrySelected) {
                SetSelectedIndex_NoSeparatorInc(&list, i);
                break;
            }
        }
    } else if (block.selectionMode == 2) {
        // Relies on the loop above having disabled its rows already, since EntryEnabled reads the
        // state from the list. Rows without the mark are deselected explicitly.
        for (int i = 0; i < rows; ++i)
            list.SetRowSelected(i, (block.entries[std::size_t(i)].state & Block::EntrySelected) &&
                                       EntryEnabled(list, i));
    }
}

void SetValue(KorvaneAdaptiveListBox& list, double value) {
    // Pattern lists are addressed by the value a row stands for, not by its number. A value of
    // 2.5004 finds the row holding 2.5, as 0.0004 is within the tolerance. The first enabled match
    // wins, and without one the selection stays.
    if (list.GetKorwenTypeFromListBoxType() == Type::PatternListbox) {
        for (int row = 0; row < list.ItemCount(); ++row) {
            if (EntryEnabled(list, row) &&
                std::abs(list.GetDoubleValueAt(row) - value) <= PatternValueTolerance) {
                list.SetSelectedIndex(row);
                return;
            }
        }
        return;
    }
    const std::optional<int> n = SetStateRules::Rounded(value);
    if (!n)
        return;
    // Entry numbers start at 1, so 0 means no entry and also clears the edit box.
    if (*n == 0) {
        list.UnselectAllItems();
        list.ClearEditboxText();
        return;
    }
    // The row serves only to check that the entry exists and is enabled; the setter takes the
    // separator-free index. With a separator at row 1, value 3 checks row 3 but passes 2.
    const int row = RowOf(list, *n - 1);
    if (*n >= 1 && row >= 0 && EntryEnabled(list, row))
        SetSelectedIndex_NoSeparatorInc(&list, *n - 1);
}

void ApplyQuad(KorvaneAdaptiveListBox& list, const SetStateBlocks::SelectionQuad& quad) {
    const bool single = list.SelectionMode() == Mode::Single;
    // Numbers up to 0 name no entry. Zero clears the selection, in single mode only, and -3 checks
    // button 3; both need the select flag.
    if (quad.entry <= 0) {
        if (quad.entry == 0 && single && quad.select) {
            list.UnselectAllItems();
            list.ClearEditboxText();
        } else if (quad.entry < 0 && quad.select) {
            list.SetCheckedButton(-quad.entry);
        }
        return;
    }
    const int row = RowOf(list, quad.entry - 1);
    if (row < 0)
        return;
    KorvaneItemsControlItemBase* item = list.ItemAt(row);
    // States 0 and 1 end here, so such a quad never changes the selection, whatever its select
    // flag says.
    if (quad.state == QuadDisable || quad.state == QuadEnable) {
        item->SetIsEnabled(quad.state == QuadEnable);
        return;
    }
    // In the multiple modes only the named row changes, and a disabled row keeps its selection
    // state.
    if (!single) {
        if (item->IsEnabled())
            list.SetRowSelected(row, quad.select);
        return;
    }
    // Deselecting in single mode clears the whole selection, even if the quad names an entry other
    // than the selected one.
    if (!quad.select) {
        list.UnselectAllItems();
        list.ClearEditboxText();
        return;
    }
    if (!item->IsEnabled())
        return;
    SetSelectedIndex_NoSeparatorInc(&list, quad.entry - 1);
    if (list.GetKorwenTypeFromListBoxType() == Type::FolderListbox) {
        // A saved index that is already set is kept, so repeated selections do not overwrite it.
        if (list.Get_SavedSelectedIndex() < 0)
            list.Set_SavedSelectedIndex(list.SelectedIndex());
        if (QListView* view = list.ItemsView())
            view->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

void CTevWpfUpdateControlVisitor::visit(KorvaneAdaptiveListBox& control) {
    const KORWEN_DlgItemTemplate* item = Item();
    if (!item)
        return;
    // Declared before any change to the list, so it also covers the model update at the end.
    QuietList quiet(control);
    const std::uint32_t c = item->State;
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(&control);
    const std::optional<Block> block = Block::Read(item->TypeBlock, SetStateBlocks::TypeBlockSize(*item));
    // Without a type block only the response flag or the title can change. When both bits are set,
    // the flag wins.
    if (!item->TypeBlock) {
        if (c & State::InternalValue) {
            if (model)
                model->Flags()->SetValue(AdditionalInfo::Flag_ExternalResponseProperty,
                                         bool(item->InternalValue & ExternalResponseBit));
        } else if (c & State::Text) {
            control.SetValue(KorvaneAdaptiveListBox::ListBoxTitleProperty,
                             QString::fromStdWString(item->Text));
        }
    } else if (!IsFill(c)) {
        if (c & State::Value) {
            if (const auto value = SetStateBlocks::ValueOf(*item))
                SetValue(control, *value);
        } else if (c == State::SelectedIndex) {
            // Compared as a whole command, unlike the bit tests around it: SelectedIndex combined
            // with other bits does not count as a quad.
            if (const auto quad = SetStateBlocks::SelectionQuadOf(*item))
                ApplyQuad(control, *quad);
        }
    } else if (block) {
        // A command with only the refill bit replaces the entries and keeps the options set
        // earlier.
        const bool withOptions = c & (State::SecondInvisibleText | State::ScrollBarValues);
        auto* window = qobject_cast<CTevMaskeWpfWindow*>(control.window());
        if (withOptions)
            ApplyOptions(control, *block, model, window && window->IsDynamicWinDialog());
        // The list type decides how the block's entries are read, and types not named here take
        // the entries as plain texts.
        switch (control.GetKorwenTypeFromListBoxType()) {
        case Type::ColorListbox:
        case Type::PenListbox:
        case Type::FillingListbox:
        case Type::StrokeListbox:
        case Type::HatchingListbox:
        case Type::PatternListbox:
        case Type::IconListbox:
        case Type::FontListbox:
        case Type::SymbolListbox:
        case Type::RgbFillingListbox:
            FillResources(control, *item, *block, withOptions);
            break;
        case Type::FolderListbox:
            control.SetIsCheckboxSelection(false);
            control.PopulateFolderList(item->TypeBlock, SetStateBlocks::TypeBlockSize(*item));
            break;
        case Type::DocumentListbox:
            control.SetIsCheckboxSelection(false);
            control.PopulateDocumentList(item->TypeBlock, SetStateBlocks::TypeBlockSize(*item));
            break;
        default:
            FillTexts(control, *block);
            break;
        }
    }
    // Reached by every command once a record exists, including those that changed nothing in the
    // list.
    UpdateControlProperty(control);
}

} // namespace KorvaneWpfControls
