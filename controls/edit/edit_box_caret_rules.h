#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/key.h"

namespace KorvaneWpfControls::EditBoxCaretRules {

// The keys the edit box's preview handling tells apart.
enum class EditKey {
    Enter,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Delete,
    Backspace,
    DecimalMark, // the keypad's decimal key and the main keyboard's period and comma
    SelectAll,   // A with Ctrl held
    KeypadMinus,
    Other,
};

// The kind of a key as the preview handler sees it.
FORMLOOM_EXPORT EditKey Classify(ui::Key key, int qtKey, ui::ModifierKeys modifiers);

// Where the user text stands in the shown text, and which affixes are set.
struct UserTextWindow {
    int start = 0; // the length of the front text when the text holds it, else 0
    int end = 0;   // start + the user text's length
    bool hasFront = false;
    bool hasTailOrEnd = false; // a tail (unit) or an end text is set
    bool AnyAffix() const { return hasFront || hasTailOrEnd; }
    bool IsEmpty() const { return end <= start; }
};

// The caret and selection at the moment of the key.
struct CaretState {
    int caret = 0;
    bool hasSelection = false;
};

// What the preview step does with a key.
struct KeyDecision {
    enum class TextChange { None, ReplaceUserTextByMinus, AppendMinus };
    bool swallow = false;                     // the text never sees the key
    int moveCaretTo = -1;                     // -1: the caret stays
    bool selectUserText = false;              // select the user text without moving the focus
    TextChange textChange = TextChange::None; // an edit of the user text instead of the key
    bool enterPressed = false;                // remember Enter for the commit
    bool typedFromKeyboard = false;           // the key goes on to the text: it was typed
};

// The preview rule: the caret stays within the user text, an int box takes no decimal mark, Ctrl+A
// selects the user text only, and the keypad minus puts a sign in front of nothing or after the text. A
// read-only box keeps its text: the keypad minus is only swallowed there.
FORMLOOM_EXPORT KeyDecision PreviewKey(EditKey key, const UserTextWindow& window, const CaretState& state,
                                       bool isIntBox, bool isReadOnly);

// Where the caret goes after a programmatic text change that left nothing selected: to the start when
// `lastCaretIndex` lies before the user text, to the end when after it; inside it stays while the user
// edits and otherwise goes to the end. Without any affix the rule does not apply and `lastCaretIndex` is
// returned, within 0 and the end.
FORMLOOM_EXPORT int CaretAfterTextChange(int lastCaretIndex, const UserTextWindow& window, bool editing);

// The selection after a single left click ends.
struct MouseUpState {
    int caret = 0;
    int selectionStart = 0;
    int selectionLength = 0; // 0: no selection
    int tailLength = 0;      // the unit's length; the end text follows it
    int endLength = 0;
    bool nextMouseUpSelectsAll = false;
};
struct MouseUpResult {
    int caret = 0;
    bool selectUserText = false; // the user text is selected (the caret at its end)
    bool nextMouseUpSelectsAll = false;
};
// The caret comes back into the user text; a selection reaching into the unit, or longer than the user
// text, becomes a caret at the end and selects the user text at the next chance; one touching the start
// of the end text selects the user text; a pending select-all is done now.
FORMLOOM_EXPORT MouseUpResult MouseUp(const MouseUpState& state, const UserTextWindow& window);

} // namespace KorvaneWpfControls::EditBoxCaretRules
