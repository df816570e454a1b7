// The user's side of the adaptive list: prefix completion, the edit box keys, the tool buttons, pointer and
// keyboard gestures, and what the list reports from them in a legacy mask.

#include "controls/edit/korvane_edit_box.h"
#include "controls/lists/adaptive_list_items_view.h"
#include "controls/lists/adaptive_list_rules.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_adaptive_list_box_private.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/korvane_dialog.h"
#include "legacy/model/additional_info.h"
#include "legacy/model/control_property.h"

#include "include/tevkor/general_utils.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle_button.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace KorvaneWpfControls {

namespace {

using ListType = KorvaneAdaptiveListBox::ListBoxTypeEnum;
using Mode = KorvaneAdaptiveListBox::SelectionModeEnum;
using Action = KorWEN_ActionType;

constexpr int TraceCategory = 10;
constexpr int TraceLevel = 4;

// Qt gives the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both must
// be tested.
bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// --- Reporting

CTevMaskeWpfWindow* KorvaneAdaptiveListBox::Private::MaskWindow() const {
    // The cast yields null when the top-level window is not a legacy mask window, for example in a
    // XAML dialog, so callers test the result before using it.
    return qobject_cast<CTevMaskeWpfWindow*>(q.window());
}

bool KorvaneAdaptiveListBox::Private::IsDynamicMask() const {
    const CTevMaskeWpfWindow* window = MaskWindow();
    return window && window->IsDynamicWinDialog();
}

// Gate for reports that describe a selection or text change. A pending tool button blocks them
// until it is cleared to -1, so that its own report is not followed by one for the selection. The
// tool-button paths set pendingButton first and therefore call Report directly; with this check in
// front they would never get through.
bool KorvaneAdaptiveListBox::Private::CanReport() const {
    return inSM && MaskWindow() && loaded && pendingButton == -1 && reportActions;
}

// Tests only the window and reportActions, not inSM, loaded or pendingButton. Callers must have
// checked those themselves, or used CanReport.
void KorvaneAdaptiveListBox::Private::Report(KorWEN_ActionType action) {
    // The window queues the record and wakes the native code waiting for it.
    if (CTevMaskeWpfWindow* window = MaskWindow(); window && reportActions)
        window->ClickEventEx(&q, nullptr, int(action));
}

// --- Edit box

void KorvaneAdaptiveListBox::Private::OnEditTextChanged() {
    // The list writes into the edit box itself, and noTextUpdate keeps such a write from starting
    // another completion from inside this one.
    if (!edit || !EditBoxVisible() || noTextUpdate || noSelectionUpdate)
        return;
    if (loaded)
        edit->SetTextEditationInfo(true);
    const QString typed = edit->text();
    // An empty text matches nothing on purpose: the selection stays as it is and only the content
    // status is refreshed. The delete flag is dropped too, so the next typed character completes
    // normally.
    if (typed.isEmpty()) {
        deleteBackspace = false;
        IsEditBoxValueCorrect();
        return;
    }
    // Held until the selection and the completed text are both in place. MirrorSelectedIntoEditBox
    // and OnSelectionChanged also test it; otherwise selecting the match would overwrite what the
    // user is typing.
    noTextUpdate = true;
    const Mode mode = q.SelectionMode();
    const bool single = mode == Mode::Single;
    // Outside single mode the selection is rebuilt from the matches on every keystroke. In single
    // mode it is replaced only when a match exists, so an unmatched text leaves the earlier
    // selection standing.
    if (!single)
        q.UnselectAllItems();
    const bool adaptive = q.GetValue(IsListBoxAdaptiveProperty);
    // An adaptive list compares case exactly unless its filter toggle is checked, since a typed
    // text may be meant as a new entry that differs only in case. A non-adaptive list always
    // ignores case.
    const bool caseInsensitive = !adaptive || (filterToggle && filterToggle->isChecked());
    const std::vector<AdaptiveListRules::PrefixMatch> matches = AdaptiveListRules::MatchPrefix(
        model.Count(),
        [this](int row) {
            const KorvaneItemsControlItemBase* item = model.ItemAt(row);
            return AdaptiveListRules::PrefixCandidate{getItemText(item), getItemAdditionalText(item),
                                                      item && item->IsEnabled() && !item->IsSeparator()};
        },
        typed, caseInsensitive, single);
    if (single) {
        if (!matches.empty()) {
            const AdaptiveListRules::PrefixMatch& match = matches.front();
            q.SetSelectedIndex(match.row);
            // After Backspace or Delete the text is left alone. Completing it again would at once
            // put back the characters the user has just removed.
            if (!deleteBackspace) {
                const KorvaneItemsControlItemBase* item = model.ItemAt(match.row);
                const QString shown =
                    (match.byText ? getItemText(item) : getItemAdditionalText(item)).trimmed();
                edit->setText(shown);
                // Marks only the completed tail, so the next typed character replaces it. With
                // "Be" typed and "Beton" found, the selection starts at 2 and covers 3 characters,
                // "ton".
                edit->setSelection(int(typed.size()), int(shown.size() - typed.size()));
            }
        }
        deleteBackspace = false;
    } else {
        // The matching rows are collected first and applied in one call, so the selection model
        // signals one change instead of one for each row.
        QItemSelection all;
        for (const AdaptiveListRules::PrefixMatch& match : matches)
            all.select(model.index(match.row), model.index(match.row));
        selection.select(all, QItemSelectionModel::Select);
    }
    noTextUpdate = false;
    // The result is not needed here; the call is made for the content status it sets on the edit
    // box.
    IsEditBoxValueCorrect();
}

// Judges the edit text by list type and starts by resetting the content status to OK, so a mark
// from an earlier text does not linger. Text and value lists run the edit box's own test. For a
// resource list the text counts as correct when an entry is selected. Every other type gives
// false, as does a missing edit box.
bool KorvaneAdaptiveListBox::Private::IsEditBoxValueCorrect() {
    if (!edit)
        return false;
    edit->SetCurrentValue(KorvaneEditBox::ControlContentStatusProperty,
                          KorvaneEditBox::ControlContentStatusEnum::Content_IsOk);
    const ListType type = q.ListBoxType();
    if (type == ListType::SingleString)
        return edit->TestOfControlsContent(false, false);
    if (AdaptiveListRules::IsValueList(type)) {
        // In a legacy mask a box that asks for special validation is not tested here, and the
        // value is not reported as correct.
        if (inSM && edit->IsSpecialValidationRequested())
            return false;
        return edit->TestOfControlsContent(false, false);
    }
    if (AdaptiveListRules::IsResourceList(type))
        return q.SelectedIndex() >= 0;
    return false;
}

// Runs before the edit box sees the key; returning true keeps the key from it. The arrow keys are
// dealt with ahead of the visibility test, while Enter and Escape need a visible edit box.
bool KorvaneAdaptiveListBox::Private::OnEditKey(QKeyEvent& key) {
    const int k = key.key();
    // Preview: the delete keys stop the completion once, the arrows walk the enabled entries.
    if ((k == Qt::Key_Backspace || k == Qt::Key_Delete) && !edit->text().isEmpty())
        deleteBackspace = true;
    if ((k == Qt::Key_Up || k == Qt::Key_Down) && q.SelectionMode() == Mode::Single) {
        const int step = k == Qt::Key_Up ? -1 : 1;
        int row = q.SelectedIndex();
        // Without a selection the walk starts just outside the list. With 5 entries, Down starts
        // at -1 and tries row 0 first, Up starts at 5 and tries row 4 first.
        row = row < 0 ? (step > 0 ? -1 : model.Count()) : row;
        // Disabled entries and separators are stepped over. The walk does not wrap: at either end
        // the selection stays where it is.
        for (int next = row + step; next >= 0 && next < model.Count(); next += step) {
            const KorvaneItemsControlItemBase* item = model.ItemAt(next);
            if (item && item->IsEnabled() && !item->IsSeparator()) {
                // Must be set before the selection changes, because OnSelectionChanged reads it to
                // tell a key movement from another choice.
                keyUpDown = true;
                q.SetSelectedIndex(next);
                break;
            }
        }
        // The arrow is consumed even when no further entry was found.
        return true;
    }
    if (!EditBoxVisible())
        return false;
    bool handled = false;
    if (IsEnterKey(k)) {
        if (inSM) {
            Report(Action::LBTextInput);
            handled = true;
        } else if (q.GetValue(IsListBoxAdaptiveProperty) && AdaptiveListRules::IsValueList(q.ListBoxType()) &&
                   IsEditBoxValueCorrect() && !edit->text().isEmpty()) {
            // Only the value lists take typed entries; an attribute list keeps the host's entries.
            q.AddTextItem(edit->text());
            handled = true;
        } else {
            // Nothing could be added, so the text is marked for overtyping. This path returns
            // directly and skips the focus call below.
            edit->selectAll();
            return true;
        }
    } else if (k == Qt::Key_Escape && !inSM) {
        edit->selectAll();
        handled = true;
    }
    if (handled)
        KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing();
    return handled;
}

// Picks up a checked tool button as pending and reports it. From then on CanReport refuses
// selection reports, until the box loses focus or the pending button is cleared elsewhere.
void KorvaneAdaptiveListBox::Private::OnEditFocusIn() {
    if (!inSM)
        return;
    pendingButton = q.GetCheckedButton();
    if (pendingButton != -1)
        Report(Action::LBButtonPressed);
    if (clickedItemIndex == -1)
        ScrollFirstSelectedIntoView();
}

void KorvaneAdaptiveListBox::Private::OnEditFocusOut(QWidget* next) {
    // Has to come before CanReport, which fails while a button is pending.
    pendingButton = -1;
    if (!CanReport() || IsDynamicMask())
        return;
    // Moving within the list is no leaving.
    if (next &&
        (next == edit || next == view || (view && view->isAncestorOf(next)) || next == addToggle ||
         next == filterToggle || next == deleteButton || next == selectAllButton || next == selectNoneButton))
        return;
    // Text counts as typed input only if it does not stand for a selected entry. With "12" in the
    // box and a row selected, leaving reports a selection change; with no row selected, or with
    // the add toggle checked, it reports text input.
    const bool typed =
        !edit->text().isEmpty() && (q.SelectedIndex() < 0 || (addToggle && addToggle->isChecked()));
    Report(typed ? Action::LBTextInput : Action::LBSelectionChange);
}

// --- Tool buttons

void KorvaneAdaptiveListBox::Private::OnAddToggleClick() {
    if (!addToggle)
        return;
    if (filterToggle && addToggle->isChecked() && filterToggle->isChecked())
        filterToggle->setChecked(false);
    if (addToggle->isChecked())
        SetEditText(QString());
    else
        addToggle->setChecked(true);
    if (edit)
        edit->setFocus(Qt::OtherFocusReason);
}

void KorvaneAdaptiveListBox::Private::OnFilterToggleClick() {
    if (!filterToggle)
        return;
    if (addToggle && addToggle->isChecked() && filterToggle->isChecked())
        addToggle->setChecked(false);
    if (!filterToggle->isChecked())
        filterToggle->setChecked(true);
    if (edit) {
        const int row = q.SelectedIndex();
        // Takes the first selected row even when several are selected, unlike
        // MirrorSelectedIntoEditBox, which shows a text only for exactly one row.
        SetEditText(row >= 0 ? AdaptiveListRules::WithoutLeadingBlanks(getItemText(model.ItemAt(row)))
                             : QString());
        edit->SetCurrentValue(KorvaneEditBox::ControlContentStatusProperty,
                              KorvaneEditBox::ControlContentStatusEnum::Content_IsOk);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
    }
}

void KorvaneAdaptiveListBox::Private::OnDeleteClick() {
    if (!q.GetValue(IsListBoxAdaptiveProperty) || q.SelectedIndex() < 0)
        return;
    // In a legacy mask the entries stay untouched. The native side learns of the button through
    // the report and reads its number, negated, from GetClickedButton.
    if (inSM) {
        pendingButton = DeleteButton;
        Report(Action::LBButtonPressed);
        return;
    }
    const std::vector<int> rows = q.SelectedRows();
    // Rows are removed from the bottom up so the remaining indexes stay valid. For rows 2 and 5,
    // taking 2 first would move the entry at 5 to 4, and the second step would remove the wrong
    // one.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        model.Take(*it);
}

void KorvaneAdaptiveListBox::Private::OnSelectAllNone(bool all) {
    if (q.SelectionMode() == Mode::Single)
        return;
    SetEditText(QString());
    if (inSM) {
        pendingButton = all ? SelectAllButton : SelectNoneButton;
        Report(Action::LBButtonPressed);
        return;
    }
    if (all)
        q.SelectAllItems();
    else
        q.UnselectAllItems();
}

// --- Selection

void KorvaneAdaptiveListBox::Private::MirrorSelectedIntoEditBox() {
    if (!edit || noTextUpdate)
        return;
    // A text appears only for exactly one selected row and while the add toggle is off. In adding
    // mode, or with none or several rows selected, the box is emptied.
    const std::vector<int> rows = q.SelectedRows();
    const bool adding = addToggle && addToggle->isChecked();
    SetEditText(!adding && rows.size() == 1
                    ? AdaptiveListRules::WithoutLeadingBlanks(getItemText(model.ItemAt(rows.front())))
                    : QString());
    edit->SetCurrentValue(KorvaneEditBox::ControlContentStatusProperty,
                          KorvaneEditBox::ControlContentStatusEnum::Content_IsOk);
}

// Every change of the selection passes through here, whether by pointer, key, completion or code.
// The early returns come first and drop changes that belong to a folder drag or a double click;
// then the clicked entry is noted, the edit box is updated, and in a legacy mask the change is
// reported last, when all state is settled.
void KorvaneAdaptiveListBox::Private::OnSelectionChanged(const std::vector<int>& added,
                                                         const std::vector<int>& removed) {
    if (inSM)
        QTR_traceModul(TraceCategory, TraceLevel,
                       "\n ADAPTIVELISTBOX::ListSelectionChanged - SelectedIndex = %d", q.SelectedIndex());
    if (prohibitSelectionChange)
        return;
    // One change after a double click is ignored, and the flag is used up by it. A button release
    // clears it as well.
    if (mouseDoubleClicked) {
        mouseDoubleClicked = false;
        return;
    }
    ++selectionChangeCounter;
    const bool folder = q.ListBoxType() == ListType::Folder;
    // The counter is set to 0 at each press, so while the button is held in a folder list only the
    // first change gets further than this.
    if (folder && mouseLeftDown && selectionChangeCounter > 1)
        return;
    if (mouseLeftDown)
        pressChangedSelection = true;
    const Mode mode = q.SelectionMode();
    if (mode == Mode::Multiple && loaded && pendingButton == -1) {
        if (!added.empty()) {
            clickedItemIndex = added.front();
            const bool shift = QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
            // Extends the choice from the last clicked row to the new one. With row 2 clicked
            // before and Shift-click on 6, rows 3 to 5 are added here, since both ends are
            // selected already. Neighbouring rows have nothing between them to fill.
            if (mouseLeftDown && shift && lastClickedSelectedIndex >= 0 &&
                lastClickedSelectedIndex != clickedItemIndex) {
                const int from = std::min(lastClickedSelectedIndex, clickedItemIndex);
                const int to = std::max(lastClickedSelectedIndex, clickedItemIndex);
                if (to - from > 1) {
                    mirroring = true;
                    selection.select(QItemSelection(model.index(from + 1), model.index(to - 1)),
                                     QItemSelectionModel::Select);
                    // The selection model and each entry's own flag are two separate records, so
                    // both are written to keep them in step.
                    for (int row = from + 1; row < to; ++row)
                        model.ItemAt(row)->SetIsSelected(true);
                    mirroring = false;
                    lastClickedSelectedIndex = clickedItemIndex;
                }
            } else if (mouseLeftDown) {
                lastClickedSelectedIndex = clickedItemIndex;
            }
        } else if (!removed.empty()) {
            clickedItemIndex = removed.front();
            if (mouseLeftDown)
                lastClickedSelectedIndex = -1;
        }
    }
    const bool keysWithoutEdit = keyUpDown && !(edit && edit->hasFocus());
    if (!keysWithoutEdit && clickedItemIndex == -1)
        ScrollFirstSelectedIntoView();
    // During completion the change ends here. Typing is reported with Enter or on leaving the box,
    // not for each selected match.
    if (!edit || noTextUpdate) {
        keyUpDown = false;
        return;
    }
    MirrorSelectedIntoEditBox();
    if (!inSM) {
        keyUpDown = false;
        mouseSelectionChanged = mouseLeftDown;
        return;
    }
    if (MaskWindow() && loaded && pendingButton == -1 && reportActions) {
        const bool byKeys = keyUpDown && !q.GetValue(IsSelectionByTabOnProperty) && !folder;
        // The flag is cleared before the report, so a change that follows from it is not taken for
        // another key movement.
        keyUpDown = false;
        mouseSelectionChanged = mouseLeftDown;
        Report(byKeys ? Action::LBKeyUpDownInput : Action::LBSelectionChange);
    }
}

// --- The entries' view

bool KorvaneAdaptiveListBox::Private::OnViewKey(QKeyEvent& key) {
    const int k = key.key();
    if (k == Qt::Key_Shift)
        shiftPressed = true;
    if (inSM && IsEnterKey(k)) {
        if (CanReport())
            Report(q.GetValue(IsExitFlagOnEnterProperty) ? Action::SIMULATE_RETURN_code
                                                         : Action::LBSelectionChange);
        return true;
    }
    keyUpDown = true;
    return false;
}

// Sees pointer events before the view does. Only a reported double click is consumed; for the rest
// the view still performs its own selection, so state set at a press is ready when the selection
// change arrives.
bool KorvaneAdaptiveListBox::Private::OnViewMouse(QMouseEvent& mouse, QEvent::Type type) {
    const bool folder = q.ListBoxType() == ListType::Folder;
    const bool overItem = view && view->indexAt(mouse.position().toPoint()).isValid();
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse.button() != Qt::LeftButton)
            return false;
        mouseLeftDown = true;
        pressChangedSelection = false;
        if (q.GetValue(IsExitFlagOnLeftMouseButtonProperty)) {
            // This local model is the control's property model and hides the item model of the
            // same name. It may be null, in which case no flags are set.
            if (ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(&q);
                model && model->IsAdditionalInfoInitialized()) {
                model->Flags()->SetValue(AdditionalInfo::Flag_ExitButtonProperty, true);
                model->Flags()->SetValue(AdditionalInfo::Flag_ExternalResponseProperty, false);
            }
        }
        savedSelectedIndex = -1;
        selectionChangeCounter = 0;
        mouseSelectionChanged = false;
        if (folder)
            leftMouseButtonUp = false;
        return false;
    case QEvent::MouseButtonRelease: {
        if (mouse.button() != Qt::LeftButton)
            return false;
        mouseLeftDown = false;
        // The gesture ended: a double click's ignore flag must not swallow the next real choice.
        mouseDoubleClicked = false;
        if (folder && !leftMouseButtonUp) {
            leftMouseButtonUp = true;
            if (prohibitSelectionChange) {
                // Lifted before the old row is selected again, because OnSelectionChanged returns
                // at once while the prohibition holds.
                prohibitSelectionChange = false;
                if (savedSelectedIndex >= 0)
                    q.SetSelectedIndex(savedSelectedIndex);
                savedSelectedIndex = -1;
            }
        }
        // Clicking the entry that is already selected changes no selection, so OnSelectionChanged
        // stays silent and the click is reported here.
        if (inSM && overItem && q.SelectionMode() == Mode::Single && !pressChangedSelection && CanReport()) {
            Report(Action::LBSelectionChange);
            return false;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (mouse.button() != Qt::LeftButton || !overItem)
            return false;
        // The view can be used without a null test, as overItem is true only when it exists.
        if (inSM && CanReport() && q.GetValue(IsSimulateOkButtonClickProperty) && view->hasFocus()) {
            Report(Action::LBDoubleClick);
            mouseDoubleClicked = true;
            return true;
        }
        if (!inSM)
            mouseDoubleClicked = true;
        return false;
    case QEvent::MouseMove:
        // The first move with the button held freezes a folder list's selection for the drag. If
        // row 4 is selected then and the view wanders to 7, the release selects 4 again. Clearing
        // mouseLeftDown makes this run once per press, so the saved row is not overwritten by
        // later moves.
        if (folder && mouseLeftDown && mouse.buttons().testFlag(Qt::LeftButton)) {
            if (!prohibitSelectionChange)
                savedSelectedIndex = q.SelectedIndex();
            prohibitSelectionChange = true;
            mouseLeftDown = false;
        }
        return false;
    default:
        return false;
    }
}

void KorvaneAdaptiveListBox::Private::OnListFocus() {
    // A press brings focus as well, but it chooses its own entry, so nothing is preselected while
    // the button is down.
    if (prohibitSelectionChange || mouseLeftDown || q.SelectionMode() != Mode::Single)
        return;
    if (EditBoxVisible()) {
        if (q.GetValue(IsListBoxAdaptiveProperty) || IsDynamicMask() || q.SelectedIndex() < 0) {
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
        }
        return;
    }
    if (q.GetValue(IsSelectionByTabOnProperty) && q.SelectedIndex() < 0) {
        for (int row = 0; row < model.Count(); ++row) {
            const KorvaneItemsControlItemBase* item = model.ItemAt(row);
            if (item && item->IsEnabled() && !item->IsSeparator()) {
                // A pending button would keep OnSelectionChanged from reporting this first
                // selection.
                pendingButton = -1;
                q.SetSelectedIndex(row);
                break;
            }
        }
    }
}

bool KorvaneAdaptiveListBox::eventFilter(QObject* watched, QEvent* event) {
    // After closing, events only pass through to the base class.
    if (d->closed)
        return QWidget::eventFilter(watched, event);
    if (d->edit && watched == d->edit) {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (d->OnEditKey(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        case QEvent::FocusIn:
            d->OnEditFocusIn();
            break;
        case QEvent::FocusOut:
            // Qt has already switched focusWidget to the new holder when FocusOut arrives. It is
            // null when no widget takes the focus, which counts as leaving the list.
            d->OnEditFocusOut(QApplication::focusWidget());
            break;
        default:
            break;
        }
    } else if (d->view && watched == d->view->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove)
            if (d->OnViewMouse(*static_cast<QMouseEvent*>(event), type))
                return true;
    } else if (d->view && watched == d->view) {
        if (event->type() == QEvent::KeyPress && d->OnViewKey(*static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            d->shiftPressed = false;
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Only tabbing into the view starts the focus handling; a focus change by click or by
            // code leaves the selection alone.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                d->OnListFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KorvaneAdaptiveListBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    d->OnListFocus();
}

} // namespace KorvaneWpfControls
