#include "controls/edit/edit_box_editing_behaviour.h"

#include "controls/edit/korvane_edit_box.h"

namespace KorvaneWpfControls {

using namespace EditBoxCaretRules;

namespace {

const QString Minus = QStringLiteral("-");

bool IsSet(const KorvaneEditBox& box, const ui::Property<QString>& property) {
    return !box.GetValue(property).isEmpty();
}

} // namespace

UserTextWindow EditBoxEditingBehaviour::WindowOf(const KorvaneEditBox& box) {
    UserTextWindow window;
    window.hasFront = IsSet(box, KorvaneEditBox::FrontTextSequenceProperty);
    window.hasTailOrEnd =
        IsSet(box, KorvaneEditBox::TailTextProperty) || IsSet(box, KorvaneEditBox::EndTextSequenceProperty);
    const int length = static_cast<int>(box.GetTextFromEditBox().size());
    if (!window.AnyAffix()) {
        window.end = static_cast<int>(box.text().size());
        return window;
    }
    box.CalculationOfWorkStringPosition(length, window.start, window.end);
    return window;
}

KeyDecision EditBoxEditingBehaviour::PreviewKeyDown(KorvaneEditBox& box, ui::KeyEventArgs& args) {
    const UserTextWindow window = WindowOf(box);
    CaretState state;
    state.caret = box.cursorPosition();
    state.hasSelection = box.hasSelectedText();
    const KeyDecision decision =
        PreviewKey(Classify(args.key, args.qtKey, args.modifiers), window, state,
                   box.EditBoxType() == KorvaneEditBox::EditBoxTypeEnum::IntVal, box.isReadOnly());
    if (decision.moveCaretTo >= 0)
        box.setCursorPosition(decision.moveCaretTo);
    if (decision.selectUserText)
        box.SelectText(false, true);
    switch (decision.textChange) {
    case KeyDecision::TextChange::ReplaceUserTextByMinus:
        box.SetTextToEditBox(Minus, true);
        box.setCursorPosition(WindowOf(box).end);
        break;
    case KeyDecision::TextChange::AppendMinus:
        box.SetTextToEditBox(box.GetTextFromEditBox() + Minus, true);
        box.setCursorPosition(WindowOf(box).end);
        break;
    case KeyDecision::TextChange::None:
        break;
    }
    if (decision.swallow)
        args.handled = true;
    return decision;
}

void EditBoxEditingBehaviour::MouseUp(KorvaneEditBox& box, bool& nextMouseUpSelectsAll) {
    const UserTextWindow window = WindowOf(box);
    if (!window.AnyAffix() && !nextMouseUpSelectsAll)
        return;
    MouseUpState state;
    state.caret = box.cursorPosition();
    state.selectionStart = box.hasSelectedText() ? box.selectionStart() : state.caret;
    state.selectionLength = box.hasSelectedText() ? static_cast<int>(box.selectedText().size()) : 0;
    const QString shown = box.text();
    const QString tail = box.GetValue(KorvaneEditBox::TailTextProperty);
    const QString end = box.GetValue(KorvaneEditBox::EndTextSequenceProperty);
    state.tailLength = !tail.isEmpty() && shown.mid(window.end).startsWith(tail) ? int(tail.size()) : 0;
    state.endLength = static_cast<int>(end.size());
    state.nextMouseUpSelectsAll = nextMouseUpSelectsAll;
    const MouseUpResult result = EditBoxCaretRules::MouseUp(state, window);
    nextMouseUpSelectsAll = result.nextMouseUpSelectsAll;
    if (result.selectUserText)
        box.setSelection(window.start, window.end - window.start);
    else if (state.selectionLength == 0 || result.caret != state.caret)
        box.setCursorPosition(result.caret);
}

void EditBoxEditingBehaviour::PlaceCaretAfterTextChange(KorvaneEditBox& box, int lastCaretIndex,
                                                        bool editing) {
    if (!box.isVisible() || box.hasSelectedText())
        return;
    box.setCursorPosition(CaretAfterTextChange(lastCaretIndex, WindowOf(box), editing));
}

} // namespace KorvaneWpfControls
