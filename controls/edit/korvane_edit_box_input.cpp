/*
 * Turns keyboard and focus events into checks of the text, the finish event and the write to the
 * binding. A key passes the preview handler first, which notes Enter or typing; the text change
 * then runs a check, and Enter, Escape or a loss of focus leads to FireEvent. The handlers share
 * the flags in Private, chiefly textEdited, which decides whether FireEvent writes a value, and
 * keyBeingProcessed, which keeps a focus change during a key from starting a second check.
 * Subscribers may destroy the box, so a QPointer is tested after calls that can reach them.
 */
#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/edit_box_editing_behaviour.h"
#include "controls/edit/i_edit_box_parent_combo.h"
#include "controls/edit/korvane_edit_box_private.h"
#include "engine/windows/korvane_dialog.h"

#include "platform/ui/focus_manager.h"
#include "platform/ui/keyboard.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPointer>

namespace KorvaneWpfControls {

namespace {

bool IsEnter(const ui::KeyEventArgs& args) {
    return args.qtKey == Qt::Key_Return || args.qtKey == Qt::Key_Enter;
}

// Looks at the ancestors only, not at the widget itself; null gives false.
bool IsInsideComboBox(const QWidget* w) {
    for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p))
            return true;
    }
    return false;
}

// False for a null widget and for a box whose top-level window is not a KorvaneDialog.
bool IsDialogClosing(const QWidget* w) {
    const auto* dialog = qobject_cast<const KorvaneDialog*>(w ? w->window() : nullptr);
    return dialog && dialog->IsClosing();
}

} // namespace

void KorvaneEditBox::Private::HookHandlers() {
    // Without this guard a second call would register the handlers again and one key would be
    // processed twice.
    if (handlersHooked)
        return;
    handlersHooked = true;
    handlerTokens.push_back(q.AddHandler<ui::KeyEventArgs>(
        ui::Keyboard::PreviewKeyDownEvent,
        [this](ui::FrameworkElement&, ui::KeyEventArgs& args) { q.OnEditBoxPreviewKeyDown(args); }));
    handlerTokens.push_back(q.AddHandler<ui::KeyEventArgs>(
        ui::Keyboard::KeyDownEvent,
        [this](ui::FrameworkElement&, ui::KeyEventArgs& args) { q.OnEditBoxKeyDown(args); }));
    handlerTokens.push_back(q.AddHandler<ui::KeyboardFocusChangedEventArgs>(
        ui::Keyboard::GotKeyboardFocusEvent,
        [this](ui::FrameworkElement&, ui::KeyboardFocusChangedEventArgs& args) {
            q.OnEditBoxGotKeyboardFocus(args);
        }));
    handlerTokens.push_back(q.AddHandler<ui::KeyboardFocusChangedEventArgs>(
        ui::Keyboard::LostKeyboardFocusEvent,
        [this](ui::FrameworkElement&, ui::KeyboardFocusChangedEventArgs& args) {
            q.OnEditBoxLostKeyboardFocus(args);
        }));
    handlerTokens.push_back(q.AddHandler(
        ui::FocusManager::GotFocusEvent,
        [this](ui::FrameworkElement&, ui::RoutedEventArgs& args) { q.OnEditBoxGotFocus(args); }));
    handlerTokens.push_back(q.AddHandler(
        ui::FocusManager::LostFocusEvent,
        [this](ui::FrameworkElement&, ui::RoutedEventArgs& args) { q.OnEditBoxLostFocus(args); }));
    textChangedToken = q.TextChanged.Subscribe([this] { OnTextChanged(); });
    EditBoxEditingBehaviour::AttachMouseRules(q);
}

void KorvaneEditBox::Private::UnhookHandlers() {
    for (ui::FrameworkElement::HandlerToken token : handlerTokens)
        q.RemoveHandler(token);
    handlerTokens.clear();
    q.TextChanged.Unsubscribe(textChangedToken);
    textChangedToken = 0;
    handlersHooked = false;
}

// Text the box writes itself is no edit and leaves the flags alone.
void KorvaneEditBox::Private::OnTextChanged() {
    if (!checkOn || settingText)
        return;
    // Text set before the box is loaded does not count as a user edit.
    if (q.IsLoaded())
        textEdited = true;
    q.TestOfControlsContent(false, false);
    // Cleared only after the check, so that the check can still see that the text was typed.
    typedFromKeyboard = false;
    q.SetControlBkColorStatus();
}

bool KorvaneEditBox::Private::UpdateParentCombo() {
    // An editable combo takes the value from its text part; a box elsewhere has nothing to update, and a
    // plain combo box keeps its own text.
    for (QWidget* p = q.parentWidget(); p; p = p->parentWidget()) {
        // The interface is tested before QComboBox, as a combo that offers both would otherwise be
        // taken for a plain one. The nearest match decides; the result also tells the Enter branch
        // whether to mark the key as handled.
        if (auto* combo = dynamic_cast<IEditBoxParentCombo*>(p))
            return combo->TakeValueFromEditPart(q);
        if (qobject_cast<QComboBox*>(p))
            return false;
    }
    return true;
}

void KorvaneEditBox::RemoveAllNativeEvents() {
    d->UnhookHandlers();
}

void KorvaneEditBox::OnEditBoxPreviewKeyDown(ui::KeyEventArgs& args) {
    // The caret rules keep the caret in the user text; a key they swallow was not typed.
    const EditBoxCaretRules::KeyDecision decision = EditBoxEditingBehaviour::PreviewKeyDown(*this, args);
    if (decision.enterPressed)
        d->enterPressed = true;
    else if (decision.typedFromKeyboard)
        d->typedFromKeyboard = true;
}

void KorvaneEditBox::OnEditBoxKeyDown(ui::KeyEventArgs& args) {
    if (GetValue(IsUndefinedValueProperty))
        d->SetQuietly(IsUndefinedValueProperty, false);
    d->enterWanted = true;
    d->escapeWanted = true;
    // While this is set, OnEditBoxLostKeyboardFocus returns at once, so moving the focus from
    // within a key does not check and fire again.
    d->keyBeingProcessed = true;
    QPointer<KorvaneEditBox> alive(this);
    // Runs on each way out of the handler. It refers to alive, so it must be declared after it and
    // thus be destroyed before it.
    struct Reset {
        QPointer<KorvaneEditBox>& box;
        ~Reset() {
            if (box) {
                box->d->keyBeingProcessed = false;
                box->SetControlBkColorStatus();
            }
        }
    } reset{alive};

    if (IsEnter(args)) {
        if (!TestOfControlsContent(true, true)) {
            if (alive)
                SelectText(true, false);
            // Rejected content keeps Enter from going further and leaves the text selected for
            // retyping.
            args.handled = true;
            return;
        }
        if (GetValue(IsPaletteKeyDownBehaviorProperty))
            d->enterWanted = false;
        const bool forced = GetValue(IsForcedEventByEnterOnProperty);
        // Forcing marks the text as edited so that FireEvent writes an unchanged value too.
        // Afterwards the old mark returns: an unedited box goes back to false, an edited one stays
        // true and writes again on losing focus, unless the AfterForced property clears it.
        const bool remembered = d->textEdited;
        if (forced)
            d->textEdited = true;
        if (GetValue(IsAutomaticFocusOnProperty)) {
            if (KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing())
                args.handled = true;
        } else {
            FireEvent();
            if (!alive)
                return;
            if (d->UpdateParentCombo())
                args.handled = true;
        }
        if (forced && alive)
            d->textEdited = GetValue(AfterForcedEventByEnterOnDoNotFireTheSameEventFromLostFocusProperty)
                                ? false
                                : remembered;
        return;
    }
    if (args.qtKey == Qt::Key_Escape) {
        ReSetValue();
        // What Escape restored is the last accepted value, not an edit.
        d->textEdited = false;
        TestOfControlsContent(false, false);
        SelectText(true, false);
        if (GetValue(IsPaletteKeyDownBehaviorProperty)) {
            clearFocus();
            // Set after clearFocus, because OnEditBoxLostFocus sets this flag back to true.
            d->escapeWanted = false;
        }
        if (GetValue(IsAutomaticFocusOnProperty)) {
            KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing();
        } else {
            FireEvent();
            if (!alive)
                return;
            // Inside a combo box Escape stays unhandled, so the combo can still react to it.
            if (!IsInsideComboBox(this))
                args.handled = true;
        }
    }
}

void KorvaneEditBox::OnEditBoxGotKeyboardFocus(ui::KeyboardFocusChangedEventArgs& args) {
    (void)args;
    // Coming back from the context menu resumes the edit, so the selection is left as it was.
    if (d->focusToContextMenu) {
        d->focusToContextMenu = false;
        d->textSelected = false;
        return;
    }
    SelectText(false, false);
    d->nextMouseUpSelectsAll = true;
}

void KorvaneEditBox::OnEditBoxLostKeyboardFocus(ui::KeyboardFocusChangedEventArgs& args) {
    if (IsDialogClosing(this) || d->keyBeingProcessed || d->inNotification)
        return;
    // An open menu is taken as a pause in the edit: the content is still checked, but FireEvent
    // waits until the focus really leaves.
    const QWidget* popup = QApplication::activePopupWidget();
    const bool toContextMenu = popup && qobject_cast<const QMenu*>(popup);
    d->focusToContextMenu = toContextMenu;
    QPointer<KorvaneEditBox> alive(this);
    if (!TestOfControlsContent(true, !toContextMenu)) {
        if (alive)
            SelectText(false, false);
        args.handled = true;
        return;
    }
    if (alive && !toContextMenu)
        FireEvent();
}

void KorvaneEditBox::OnEditBoxGotFocus(ui::RoutedEventArgs& args) {
    (void)args;
    // Each visit starts unedited, so leaving without a change raises the finish event but writes
    // nothing.
    d->textEdited = false;
}

void KorvaneEditBox::OnEditBoxLostFocus(ui::RoutedEventArgs& args) {
    (void)args;
    if (IsDialogClosing(this) || d->inNotification)
        return;
    QPointer<KorvaneEditBox> alive(this);
    // The keyboard focus handler calls FireEvent as well, so subscribers can see more than one
    // finish event for one edit.
    FireEvent();
    if (!alive)
        return;
    d->enterWanted = true;
    d->escapeWanted = true;
    d->textSelected = false;
}

void KorvaneEditBox::FireEvent() {
    if (GetValue(ControlContentStatusProperty) != ControlContentStatusEnum::Content_IsOk || d->inNotification)
        return;
    QPointer<KorvaneEditBox> alive(this);
    const bool enter = d->enterPressed;
    // Cleared before the event is raised, so a FireEvent nested in a subscriber does not report
    // the same Enter again.
    d->enterPressed = false;
    EditationHasFinishedEvent.Raise(*this, EditFinishEventArgs(enter));
    if (!alive)
        return;
    if (d->textEdited) {
        const QVariant bound = GetValue(ObjectForBindingProperty);
        // Without a bound object the value goes to the parent combo instead, if there is one.
        if (bound.isValid() && !bound.isNull())
            SetContentToBinding();
        else
            d->UpdateParentCombo();
    }
}

} // namespace KorvaneWpfControls
