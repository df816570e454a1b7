/*
 * Decides how keys, text changes and mouse clicks may move the caret in an edit box whose text has
 * fixed parts around the user's own. The functions touch no widget: they take the user text window
 * and the caret state and return a decision for the caller to carry out. For a key, Classify comes
 * first and its result goes into PreviewKey, which asks the affix rule before its general ones.
 */
#include "controls/edit/edit_box_caret_rules.h"

#include <algorithm>

namespace KorvaneWpfControls::EditBoxCaretRules {

EditKey Classify(ui::Key key, int qtKey, ui::ModifierKeys modifiers) {
    switch (key) {
    case ui::Key::Enter:
        return EditKey::Enter;
    case ui::Key::Left:
        return EditKey::Left;
    case ui::Key::Right:
        return EditKey::Right;
    case ui::Key::Home:
        return EditKey::Home;
    case ui::Key::End:
        return EditKey::End;
    case ui::Key::PageUp:
        return EditKey::PageUp;
    case ui::Key::PageDown:
        return EditKey::PageDown;
    case ui::Key::Delete:
        return EditKey::Delete;
    case ui::Key::Back:
        return EditKey::Backspace;
    case ui::Key::Decimal:
        return EditKey::DecimalMark;
    case ui::Key::Subtract:
        return EditKey::KeypadMinus;
    case ui::Key::A:
        // Without Ctrl, A is an ordinary typed character.
        return ui::HasModifier(modifiers, ui::ModifierKeys::Control) ? EditKey::SelectAll : EditKey::Other;
    default:
        break;
    }
    // Reached for keys the switch does not name; period and comma are recognised by their Qt code.
    if (qtKey == Qt::Key_Period || qtKey == Qt::Key_Comma)
        return EditKey::DecimalMark;
    return EditKey::Other;
}

namespace {

KeyDecision Swallow(int moveCaretTo = -1) {
    KeyDecision d;
    d.swallow = true;
    d.moveCaretTo = moveCaretTo;
    return d;
}

// The affix part of the rule; nothing when the key is not one it keeps inside the user text.
bool AffixRule(EditKey key, const UserTextWindow& w, const CaretState& s, KeyDecision& out) {
    // For "L = 25 m" the window is 4 to 6. True means `out` holds the final decision; false lets
    // PreviewKey go on with its own rules.
    const int caret = s.caret;
    const bool empty = w.IsEmpty();
    switch (key) {
    case EditKey::Left:
        // At caret 4 a further Left would enter the front text. With a selection the key goes on
        // to the text.
        if (caret <= w.start && !s.hasSelection)
            return out = Swallow(), true;
        return false;
    case EditKey::Right:
        if (caret >= w.end && !s.hasSelection)
            return out = Swallow(), true;
        return false;
    case EditKey::Home:
        // An empty user text gives -1, so the key is swallowed and the caret stays put.
        return out = Swallow(empty ? -1 : w.start), true;
    case EditKey::End:
        return out = Swallow(empty ? -1 : w.end), true;
    case EditKey::PageUp:
        if (w.hasFront && !empty)
            return out = Swallow(w.start), true;
        return false;
    case EditKey::PageDown:
        if (w.hasTailOrEnd && !empty)
            return out = Swallow(w.end), true;
        return false;
    case EditKey::Delete:
        // At caret 6 Delete would take the first character of the unit; at 5 it removes the "5"
        // and goes through.
        if (empty || caret >= w.end || caret < w.start)
            return out = Swallow(), true;
        return false;
    case EditKey::Backspace:
        // At caret 4 Backspace would eat into the front text, unless there is a selection to
        // remove. At 6 it removes the "5" and goes through.
        if (empty || caret > w.end || (caret <= w.start && !s.hasSelection))
            return out = Swallow(), true;
        return false;
    default:
        return false;
    }
}

} // namespace

KeyDecision PreviewKey(EditKey key, const UserTextWindow& window, const CaretState& state, bool isIntBox,
                       bool isReadOnly) {
    KeyDecision decision;
    // Enter is not swallowed: no rule below claims it, so the final decision carries both
    // `enterPressed` and `typedFromKeyboard`.
    if (key == EditKey::Enter)
        decision.enterPressed = true;
    // The affix rule overwrites the whole decision when it applies. That cannot lose the Enter
    // flag, because Enter is not among its keys.
    if (window.AnyAffix() && AffixRule(key, window, state, decision))
        return decision;
    if (key == EditKey::DecimalMark && isIntBox)
        return Swallow();
    if (key == EditKey::SelectAll) {
        KeyDecision d = Swallow();
        d.selectUserText = true;
        return d;
    }
    if (key == EditKey::KeypadMinus) {
        KeyDecision d = Swallow();
        if (!isReadOnly)
            d.textChange = state.hasSelection ? KeyDecision::TextChange::ReplaceUserTextByMinus
                                              : KeyDecision::TextChange::AppendMinus;
        return d;
    }
    decision.typedFromKeyboard = true;
    return decision;
}

int CaretAfterTextChange(int lastCaretIndex, const UserTextWindow& window, bool editing) {
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
    // bounds.
    if (!window.AnyAffix())
        return std::clamp(lastCaretIndex, 0, std::max(window.end, 0));
    if (lastCaretIndex < window.start)
        return window.start;
    if (lastCaretIndex > window.end)
        return window.end;
    // For the window 4 to 6, a last caret of 2 gives 4 and one of 9 gives 6; 5 stays 5 while
    // editing and otherwise becomes 6.
    return editing ? lastCaretIndex : window.end;
}

MouseUpResult MouseUp(const MouseUpState& s, const UserTextWindow& w) {
    MouseUpResult r;
    r.nextMouseUpSelectsAll = s.nextMouseUpSelectsAll;
    r.caret = std::clamp(s.caret, w.start, std::max(w.start, w.end));
    if (s.selectionLength > 0) {
        const int selectionEnd = s.selectionStart + s.selectionLength;
        const int tailStart = w.end;
        // The end text follows the unit: in "L = 25 m net" the user text ends at 6, the unit is 2
        // long and the end text starts at 8.
        const int endTextStart = w.end + s.tailLength;
        // A selection from 5 to 7 in that text starts before 8 and ends after 6, so it reaches the
        // unit.
        const bool reachesTail =
            s.tailLength > 0 && s.selectionStart < tailStart + s.tailLength && selectionEnd > tailStart;
        if (reachesTail || s.selectionLength > w.end - w.start) {
            r.caret = w.end;
            // Raised here and used up by the last step of this same call, so the user text is
            // selected at once.
            r.nextMouseUpSelectsAll = true;
        } else if (s.endLength > 0 && s.selectionStart <= endTextStart && selectionEnd > endTextStart) {
            // Without a unit the end text starts right at 6: a selection from 5 to 7 is no longer
            // than the user text but crosses into the end text, and lands here.
            r.caret = w.end;
            r.selectUserText = true;
        }
    }
    // Handles a request pending from before as well as one raised above. Clearing the flag means
    // the result never passes a request on, and the next click starts afresh.
    if (r.nextMouseUpSelectsAll) {
        r.selectUserText = true;
        r.nextMouseUpSelectsAll = false;
    }
    return r;
}

} // namespace KorvaneWpfControls::EditBoxCaretRules
