// The native side of the adaptive list: list kinds, selection modes, tool buttons and the answers to the
// mask's item queries, all in separator-free positions.

#include "controls/edit/korvane_edit_box.h"
#include "controls/lists/adaptive_list_index.h"
#include "controls/lists/adaptive_list_rules.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_adaptive_list_box_private.h"
#include "controls/lists/korvane_items_control_filling_item.h"
#include "legacy/forwarders/string_convert_forwarder.h"

#include "platform/runtime/culture.h"
#include "platform/ui/toggle_button.h"

namespace KorvaneWpfControls {

namespace {

using Mode = KorvaneAdaptiveListBox::SelectionModeEnum;
using Type = KorvaneAdaptiveListBox::ListBoxTypeEnum;

// Native numbers of the selection modes.
constexpr int NativeExtended = 0;
constexpr int NativeSingle = 1;
constexpr int NativeMultiple = 2;
// The selection mode as the mode message tells it.
constexpr int MessageSingle = 3;
// These numbers differ from the native ones: Multiple is 2 for SetSelectionMode but 0 in the
// message answer, so the two sets must not be mixed.
constexpr int MessageMultiple = 0;
constexpr int MessageExtended = 1;
constexpr int SelectionModeMessage = 4;
constexpr int SelectedIndexStatus = 1;
constexpr int IsSelectedStatus = 2;

} // namespace

// Splits one Korwen type over several properties. The symbol source and the id display are written
// only when the rule supplies them, so a type without such a setting leaves the current values in
// place.
void KorvaneAdaptiveListBox::SetListTypeFromKorwenType(KorWEN_TypeItem type) {
    const AdaptiveListRules::ListTypeSetting setting = AdaptiveListRules::ListTypeFromKorwen(type);
    if (setting.symbolSource)
        SetValue(SymbolRecourceProperty, *setting.symbolSource);
    if (setting.showSymbolId)
        SetValue(ShowSymbolIDProperty, *setting.showSymbolId);
    SetListBoxType(setting.type);
    // Set on every change of type, so the flag also goes back to false when the list leaves
    // SingleString or SingleInt.
    if (d->edit)
        d->edit->SetValue(KorvaneEditBox::IsTooltipExtensionRequiredProperty,
                          setting.type == ListBoxTypeEnum::SingleString ||
                              setting.type == ListBoxTypeEnum::SingleInt);
}

// The symbol source goes in with the list type because SetListTypeFromKorwenType spreads a Korwen
// type over both properties.
KorWEN_TypeItem KorvaneAdaptiveListBox::GetKorwenTypeFromListBoxType() const {
    return AdaptiveListRules::KorwenTypeOf(ListBoxType(), GetValue(SymbolRecourceProperty));
}

void KorvaneAdaptiveListBox::SetListBoxInSM(bool on) {
    d->inSM = on;
}

bool KorvaneAdaptiveListBox::IsListBoxInSM() const {
    return d->inSM;
}

void KorvaneAdaptiveListBox::SetSelectionMode(int mode) {
    // Any number other than 0 and 2 becomes Single, so 1, 7 and -1 all have the same effect.
    const Mode selection = mode == NativeExtended   ? Mode::Extended
                           : mode == NativeMultiple ? Mode::Multiple
                                                    : Mode::Single;
    SetValue(SelectionModeProperty, selection);
    if (selection == Mode::Single)
        SetIsCheckboxSelection(false);
    // A visible edit box of a non-adaptive list mirrors the one selected row. Switching to
    // Multiple or Extended, or to Single with no row selected, empties it instead.
    if (d->edit && GetValue(IsEditBoxVisibleProperty) && !GetValue(IsListBoxAdaptiveProperty)) {
        const int row = SelectedIndex();
        d->SetEditText(selection == Mode::Single && row >= 0
                           ? AdaptiveListRules::WithoutLeadingBlanks(getItemText(ItemAt(row)))
                           : QString());
    }
    d->UpdatePartVisibility();
}

int KorvaneAdaptiveListBox::GetSelectionMode() const {
    switch (SelectionMode()) {
    case Mode::Single:
        return NativeSingle;
    case Mode::Multiple:
        return NativeMultiple;
    case Mode::Extended:
        return NativeExtended;
    }
    return -1;
}

// Needs the edit box and both toggles, otherwise nothing changes. One toggle is checked and the
// other released. A number that is neither a filter button nor AddButton leaves the state as it
// was.
void KorvaneAdaptiveListBox::SetCheckedButton(int button) {
    if (!d->edit || !d->addToggle || !d->filterToggle)
        return;
    if (button >= FirstFilterButton && button <= LastFilterButton) {
        d->filterToggle->setChecked(true);
        d->addToggle->setChecked(false);
        d->filterButtonType = button;
    } else if (button == AddButton) {
        // The flag is raised just around the clearing, so a handler that runs synchronously on the
        // text change finds it set. ClearEditboxText empties the same text without raising it.
        d->noSelectionUpdate = true;
        d->SetEditText(QString());
        d->noSelectionUpdate = false;
        d->addToggle->setChecked(true);
        d->filterToggle->setChecked(false);
    }
}

// The filter toggle is asked first and answers with the stored button number, not a fixed one. A
// toggle that does not exist counts as unchecked, and -1 means that none is checked.
int KorvaneAdaptiveListBox::GetCheckedButton() const {
    if (d->filterToggle && d->filterToggle->isChecked())
        return d->filterButtonType;
    if (d->addToggle && d->addToggle->isChecked())
        return AddButton;
    return -1;
}

// Leaves the toggles alone. If the filter toggle is already checked, GetCheckedButton reports the
// new number from now on.
void KorvaneAdaptiveListBox::SetFilterButtonType(int type) {
    d->filterButtonType = type;
}

void KorvaneAdaptiveListBox::SetAddButtonVisibility(bool visible) {
    d->addButtonVisible = visible;
    d->UpdatePartVisibility();
}

void KorvaneAdaptiveListBox::SetExitStatus(int status) {
    d->exitStatus = status;
}

int KorvaneAdaptiveListBox::GetExitStatus() const {
    return d->exitStatus;
}

void KorvaneAdaptiveListBox::SendEvents(bool on) {
    d->reportActions = on;
}

bool KorvaneAdaptiveListBox::IsSendingEvents() const {
    return d->reportActions;
}

void KorvaneAdaptiveListBox::ClearEditboxText() {
    d->SetEditText(QString());
}

// The pending button is kept negated, with -1 for none. Reading consumes it: a stored -5 is
// returned as 5, and the next call gives -1.
int KorvaneAdaptiveListBox::GetClickedButton() {
    if (d->pendingButton == -1)
        return -1;
    const int button = -d->pendingButton;
    d->pendingButton = -1;
    return button;
}

int KorvaneAdaptiveListBox::GetClickedItemIndex() {
    const int index = d->clickedItemIndex;
    d->clickedItemIndex = -1;
    return index;
}

// A pending button takes precedence over the rows and is consumed by this call. In Multiple mode
// the last clicked row comes next and stays stored, unlike in GetClickedItemIndex. After that the
// selected row is converted to its separator-free position.
int KorvaneAdaptiveListBox::GetSelectedItemIndex() {
    if (d->pendingButton != -1)
        return GetClickedButton();
    if (SelectionMode() == Mode::Multiple && d->clickedItemIndex != -1)
        return d->clickedItemIndex;
    return GetIndex_NoSeparatorInc(this, SelectedIndex());
}

// Chooses between the selected entry's text and the typed text. The action is written only when
// typed text wins, so the caller must preset it to the value meant for a selection.
QString KorvaneAdaptiveListBox::GetTextToProcess(KorWEN_ActionType& action) const {
    const int row = SelectedIndex();
    const QString typed = d->EditText();
    QString parsed = typed;
    if (d->edit && !typed.isEmpty()) {
        const auto type = d->edit->EditBoxType();
        if (type == KorvaneEditBox::EditBoxTypeEnum::IntVal ||
            type == KorvaneEditBox::EditBoxTypeEnum::DoubleVal) {
            // A numeric box has its text converted and written out again, so that different
            // spellings of a number can match an entry: if the box reads "007" as 7, the
            // comparison uses "7". Text that does not convert is compared as typed.
            const QVariant value = d->edit->GetObjectFromString(d->edit->GetTextFromEditBox());
            if (value.isValid() && !value.isNull())
                parsed = type == KorvaneEditBox::EditBoxTypeEnum::IntVal
                             ? QString::number(value.toInt())
                             : runtime::Culture::FormatDouble(value.toDouble(), QLocale());
        }
    }
    if (row >= 0) {
        const KorvaneItemsControlItemBase* item = ItemAt(row);
        QString text = getItemText(item);
        // The comparison ignores blanks at both ends, but the entry's own text is returned
        // untrimmed. Typed text that matches the additional text also counts as the selection.
        if (typed.isEmpty() || text.trimmed() == parsed.trimmed() ||
            getItemAdditionalText(item).trimmed() == parsed.trimmed())
            return text;
    }
    action = KorWEN_ActionType::LBTextInput;
    return parsed;
}

namespace {

// A missing entry, a conversion error and a result that is infinite or not a number all become
// 0.0, so callers cannot tell these cases from a real zero.
double EvaluateDouble(const KorvaneAdaptiveListBox& list, const KorvaneItemsControlItemBase* item) {
    if (!item)
        return 0.0;
    NativeCallForwarders::StringConvertForwarder convert;
    bool error = false;
    const bool raw = list.ListBoxType() != Type::SingleDoubleDim;
    const double value =
        convert.AlgebraicStringToDouble(KorvaneAdaptiveListBox::getItemText(item), raw, error);
    return error || !std::isfinite(value) ? 0.0 : value;
}

int EvaluateInt(const KorvaneItemsControlItemBase* item) {
    if (!item)
        return 0;
    NativeCallForwarders::StringConvertForwarder convert;
    bool error = false;
    const int value = convert.AlgebraicStringToInt(KorvaneAdaptiveListBox::getItemText(item), error);
    return error ? 0 : value;
}

} // namespace

double KorvaneAdaptiveListBox::GetDoubleValueAt(int index) const {
    return EvaluateDouble(*this, ItemAt(index));
}

double KorvaneAdaptiveListBox::GetSelectedDoubleValueAt(int index) const {
    const std::vector<int> rows = SelectedRows();
    // The index counts selected rows, not list rows: with rows 2 and 5 selected, index 1 reads row
    // 5 and index 2 gives 0.0.
    return index >= 0 && index < int(rows.size()) ? EvaluateDouble(*this, ItemAt(rows[std::size_t(index)]))
                                                  : 0.0;
}

int KorvaneAdaptiveListBox::GetIntValueAt(int index) const {
    return EvaluateInt(ItemAt(index));
}

int KorvaneAdaptiveListBox::GetSelectedIntValueAt(int index) const {
    const std::vector<int> rows = SelectedRows();
    return index >= 0 && index < int(rows.size()) ? EvaluateInt(ItemAt(rows[std::size_t(index)])) : 0;
}

void KorvaneAdaptiveListBox::Set_ProhibitSelectionChange(bool prohibit) {
    d->prohibitSelectionChange = prohibit;
}

bool KorvaneAdaptiveListBox::Get_ProhibitSelectionChange() const {
    return d->prohibitSelectionChange;
}

void KorvaneAdaptiveListBox::Set_SavedSelectedIndex(int index) {
    d->savedSelectedIndex = index;
}

int KorvaneAdaptiveListBox::Get_SavedSelectedIndex() const {
    return d->savedSelectedIndex;
}

void KorvaneAdaptiveListBox::IncreaseSelectionChangeCounter() {
    ++d->selectionChangeCounter;
}

void KorvaneAdaptiveListBox::CleanSelectionChangeCounter() {
    d->selectionChangeCounter = 0;
}

int KorvaneAdaptiveListBox::GetSelectionChangeCounter() const {
    return d->selectionChangeCounter;
}

void KorvaneAdaptiveListBox::Set_LeftMouseButtonUp(bool up) {
    d->leftMouseButtonUp = up;
}

bool KorvaneAdaptiveListBox::Get_LeftMouseButtonUp() const {
    return d->leftMouseButtonUp;
}

// --- Item queries

std::optional<double> KorvaneAdaptiveListBox::GetItemValue(std::uint32_t valueType) const {
    // The cast is needed because GetSelectedItemIndex consumes a pending button. This const query
    // can therefore change state, and asking twice after a button click may give two different
    // answers.
    auto* self = const_cast<KorvaneAdaptiveListBox*>(this);
    if (valueType == KorWenState::SelectedIndex)
        return double(self->GetSelectedItemIndex());
    if (valueType == KorWenState::Value) {
        // A pattern list answers with the number in the selected entry's text. Other types answer
        // one-based, so position 2 is reported as 3 and -1 as 0.
        if (GetKorwenTypeFromListBoxType() == KorWEN_TypeItem::PatternListbox)
            return GetDoubleValueAt(SelectedIndex());
        return double(self->GetSelectedItemIndex() + 1);
    }
    return std::nullopt;
}

std::optional<QString> KorvaneAdaptiveListBox::GetItemText(std::uint32_t valueType) const {
    if (valueType != KorWenState::Value)
        return std::nullopt;
    KorWEN_ActionType action = KorWEN_ActionType::LBSelectionChange;
    return GetTextToProcess(action);
}

std::optional<int> KorvaneAdaptiveListBox::GetDboxIndex(int status, int number) const {
    const bool filter = IsSurfaceFilterActive();
    const bool withZero = GetValue(FillingWithZeroProperty);
    const std::vector<int> rows = SelectedRows();
    // Gives the filling entry only when exactly one row is selected. Under the surface filter
    // entries are left out of the list, so the answer must come from the entry's id and not from
    // its row.
    const auto selectedFilling = [&]() -> const KorvaneItemsControlFillingItem* {
        return rows.size() == 1 ? dynamic_cast<const KorvaneItemsControlFillingItem*>(ItemAt(rows.front()))
                                : nullptr;
    };
    if (status == SelectedIndexStatus) {
        if (SelectionMode() == Mode::Single) {
            // This is the one-based position in the unfiltered list. Id 5 stands at position 6
            // when the list starts with id 0, and at position 5 when it starts with id 1.
            if (filter)
                if (const auto* filling = selectedFilling())
                    return withZero ? filling->ID() + 1 : filling->ID();
            return GetSelectedIndex_NoSeparatorInc(this, -1) + 1;
        }
        // In the modes with several selected rows, -1 asks for their count. Other numbers pick a
        // selected row by its zero-based rank, and a rank past the end gives 0.
        if (number == -1)
            return int(rows.size());
        if (number < -1)
            return -1;
        if (number >= int(rows.size()))
            return 0;
        return GetIndex_NoSeparatorInc(this, rows[std::size_t(number)]) + 1;
    }
    if (status == IsSelectedStatus) {
        if (number < 0 || number >= ItemCount())
            return -1;
        if (filter)
            if (const auto* filling = selectedFilling())
                return filling->ID() == (withZero ? number : number + 1) ? 1 : 0;
        return IsRowSelected(number) ? 1 : 0;
    }
    return -1;
}

// Answers just the selection mode message and ignores the second argument. An empty result tells
// the caller that the message was not handled here.
std::optional<int> KorvaneAdaptiveListBox::SendItemMessage(int message, int) {
    if (message != SelectionModeMessage)
        return std::nullopt;
    switch (SelectionMode()) {
    case Mode::Single:
        return MessageSingle;
    case Mode::Multiple:
        return MessageMultiple;
    case Mode::Extended:
        return MessageExtended;
    }
    return std::nullopt;
}

} // namespace KorvaneWpfControls
