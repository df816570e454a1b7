/*
 * Runs the caret rules as plain function calls on positions and flags, without a widget or an
 * event loop. A window gives the range of the user text inside the shown string, and two flags
 * that tell whether text stands before and behind it. Most tests walk a table whose rows pair an
 * input with the expected decision. In the tables with a label column the label goes into the
 * failure message, so a failed row can be found without counting.
 */
#include "controls/edit/edit_box_caret_rules.h"

#include <gtest/gtest.h>

namespace KorvaneWpfControls::EditBoxCaretRules {
namespace {

using TC = KeyDecision::TextChange;

// "Wall 12.5 mm": front "Wall " (5), user text "12.5" (5 to 9), unit " mm".
const UserTextWindow FrontAndUnit{5, 9, true, true};
// " mm" only: user text "12.5" at 0 to 4.
const UserTextWindow UnitOnly{0, 4, false, true};
// "Wall " and an empty user text.
const UserTextWindow EmptyWithFront{5, 5, true, false};
// Nothing stands around the user text, so the rules that protect a front text or a unit must let
// the keys through.
const UserTextWindow NoAffix{0, 4, false, false};

// The end of the window is a valid caret position. At 9 Backspace removes the character at 8,
// which is user text, so it passes; Delete would remove the first character of the unit, so it is
// swallowed. At 5 the two change roles. A selection lets Left and Backspace pass even at 5.
TEST(EditBoxCaretRulesTest, KeysKeepTheCaretInTheUserText) {
    // A moveTo of -1 means that the caret is not set. Swallowing and moving are separate: Left at
    // 5 is swallowed without a move, Home at 8 is swallowed and moves to 5.
    struct Row {
        const char* what;
        EditKey key;
        UserTextWindow window;
        CaretState state;
        bool intBox;
        bool swallow;
        int moveTo;
        TC change;
    };
    const Row rows[] = {
        {"left at the start", EditKey::Left, FrontAndUnit, {5, false}, false, true, -1, TC::None},
        {"left inside", EditKey::Left, FrontAndUnit, {6, false}, false, false, -1, TC::None},
        {"left with a selection", EditKey::Left, FrontAndUnit, {5, true}, false, false, -1, TC::None},
        {"right at the end", EditKey::Right, FrontAndUnit, {9, false}, false, true, -1, TC::None},
        {"home", EditKey::Home, FrontAndUnit, {8, false}, false, true, 5, TC::None},
        {"end", EditKey::End, FrontAndUnit, {6, false}, false, true, 9, TC::None},
        {"home in an empty text", EditKey::Home, EmptyWithFront, {5, false}, false, true, -1, TC::None},
        {"page up with a front text", EditKey::PageUp, FrontAndUnit, {8, false}, false, true, 5, TC::None},
        {"page up without one", EditKey::PageUp, UnitOnly, {3, false}, false, false, -1, TC::None},
        {"page down with a unit", EditKey::PageDown, UnitOnly, {1, false}, false, true, 4, TC::None},
        {"page down without one", EditKey::PageDown, EmptyWithFront, {5, false}, false, false, -1, TC::None},
        {"backspace at the start", EditKey::Backspace, FrontAndUnit, {5, false}, false, true, -1, TC::None},
        {"backspace at the end", EditKey::Backspace, FrontAndUnit, {9, false}, false, false, -1, TC::None},
        {"backspace in the unit", EditKey::Backspace, FrontAndUnit, {10, false}, false, true, -1, TC::None},
        {"backspace over a selection",
         EditKey::Backspace,
         FrontAndUnit,
         {5, true},
         false,
         false,
         -1,
         TC::None},
        {"delete at the end", EditKey::Delete, FrontAndUnit, {9, false}, false, true, -1, TC::None},
        {"delete in the front", EditKey::Delete, FrontAndUnit, {4, false}, false, true, -1, TC::None},
        {"delete inside", EditKey::Delete, FrontAndUnit, {7, false}, false, false, -1, TC::None},
        {"delete in an empty text", EditKey::Delete, EmptyWithFront, {5, false}, false, true, -1, TC::None},
        {"home without affixes", EditKey::Home, NoAffix, {3, false}, false, false, -1, TC::None},
        {"a decimal mark in an int box", EditKey::DecimalMark, NoAffix, {1, false}, true, true, -1, TC::None},
        {"a decimal mark in a double box",
         EditKey::DecimalMark,
         NoAffix,
         {1, false},
         false,
         false,
         -1,
         TC::None},
        {"keypad minus on a selection",
         EditKey::KeypadMinus,
         UnitOnly,
         {0, true},
         false,
         true,
         -1,
         TC::ReplaceUserTextByMinus},
        {"keypad minus without one",
         EditKey::KeypadMinus,
         UnitOnly,
         {4, false},
         false,
         true,
         -1,
         TC::AppendMinus},
    };
    for (const Row& r : rows) {
        const KeyDecision d = PreviewKey(r.key, r.window, r.state, r.intBox, false);
        EXPECT_EQ(d.swallow, r.swallow) << r.what;
        EXPECT_EQ(d.moveCaretTo, r.moveTo) << r.what;
        EXPECT_EQ(d.textChange, r.change) << r.what;
        // In all these rows a key that is passed on counts as typed and a swallowed one does not,
        // so the expectation is derived from swallow instead of having its own column.
        EXPECT_EQ(d.typedFromKeyboard, !r.swallow) << r.what;
    }
}

// Select all is taken over so that the selection ends at the user text and leaves the affixes out.
// Enter is only reported and still travels on.
TEST(EditBoxCaretRulesTest, SelectAllEnterAndReadOnlyBoxes) {
    const KeyDecision all = PreviewKey(EditKey::SelectAll, FrontAndUnit, {6, false}, false, false);
    EXPECT_TRUE(all.swallow);
    EXPECT_TRUE(all.selectUserText);
    const KeyDecision enter = PreviewKey(EditKey::Enter, FrontAndUnit, {6, false}, false, false);
    EXPECT_TRUE(enter.enterPressed);
    EXPECT_FALSE(enter.swallow);
    // A read-only box swallows the keypad minus and keeps its text.
    const KeyDecision minus = PreviewKey(EditKey::KeypadMinus, UnitOnly, {4, false}, false, true);
    EXPECT_TRUE(minus.swallow);
    EXPECT_EQ(minus.textChange, TC::None);
}

// The first key code alone is not enough: comma, period and the minus of the main keyboard arrive
// as Other, and the Qt key tells them apart. A minus counts as the keypad one only together with
// Subtract, and A selects all only with Control.
TEST(EditBoxCaretRulesTest, KeysAreClassifiedByKeyAndModifier) {
    EXPECT_EQ(Classify(ui::Key::A, Qt::Key_A, ui::ModifierKeys::Control), EditKey::SelectAll);
    EXPECT_EQ(Classify(ui::Key::A, Qt::Key_A, ui::ModifierKeys::None), EditKey::Other);
    EXPECT_EQ(Classify(ui::Key::Other, Qt::Key_Comma, ui::ModifierKeys::None), EditKey::DecimalMark);
    EXPECT_EQ(Classify(ui::Key::Other, Qt::Key_Period, ui::ModifierKeys::None), EditKey::DecimalMark);
    EXPECT_EQ(Classify(ui::Key::Decimal, Qt::Key_Period, ui::ModifierKeys::None), EditKey::DecimalMark);
    EXPECT_EQ(Classify(ui::Key::Subtract, Qt::Key_Minus, ui::ModifierKeys::None), EditKey::KeypadMinus);
    EXPECT_EQ(Classify(ui::Key::Other, Qt::Key_Minus, ui::ModifierKeys::None), EditKey::Other);
    EXPECT_EQ(Classify(ui::Key::Back, Qt::Key_Backspace, ui::ModifierKeys::None), EditKey::Backspace);
}

TEST(EditBoxCaretRulesTest, TheCaretReturnsIntoTheUserTextAfterAChange) {
    struct Row {
        int last;
        bool editing;
        int expected;
    };
    // A position outside the window goes to the nearer edge: 2 becomes 5 and 12 becomes 9. Inside
    // it the editing flag decides: 7 stays 7 while editing and otherwise goes to the end, 9.
    const Row rows[] = {{2, false, 5}, {12, true, 9}, {7, true, 7}, {7, false, 9}, {5, true, 5}};
    for (const Row& r : rows)
        EXPECT_EQ(CaretAfterTextChange(r.last, FrontAndUnit, r.editing), r.expected) << r.last;
    // Without affixes a position inside the text stays even when nobody is editing; only 9, behind
    // the four characters, is pulled back to 4.
    EXPECT_EQ(CaretAfterTextChange(2, NoAffix, false), 2);
    EXPECT_EQ(CaretAfterTextChange(9, NoAffix, false), 4);
}

// A plain click only corrects the caret. A selection that reaches into an affix is replaced by one
// over the whole user text.
TEST(EditBoxCaretRulesTest, AClickKeepsTheSelectionOutOfTheAffixes) {
    struct Row {
        const char* what;
        MouseUpState state;
        int caret;
        bool selectUserText;
    };
    // "Wall 12.5 mm]": front 0-5, user 5-9, tail " mm" 9-12, end "]" 12-13.
    const Row rows[] = {
        {"a click into the front", {2, 2, 0, 3, 1, false}, 5, false},
        {"a click into the unit", {11, 11, 0, 3, 1, false}, 9, false},
        {"a click inside", {7, 7, 0, 3, 1, false}, 7, false},
        {"a selection into the unit", {10, 7, 3, 3, 1, false}, 9, true},
        {"a selection longer than the value", {6, 2, 6, 3, 1, false}, 9, true},
        {"the first click after the focus came", {7, 7, 0, 3, 1, true}, 7, true},
    };
    for (const Row& r : rows) {
        const MouseUpResult result = MouseUp(r.state, FrontAndUnit);
        EXPECT_EQ(result.caret, r.caret) << r.what;
        EXPECT_EQ(result.selectUserText, r.selectUserText) << r.what;
        // The request to select all is used up by a single click, so it comes back false even from
        // the row that starts with it set.
        EXPECT_FALSE(result.nextMouseUpSelectsAll) << r.what;
    }
    // A selection that touches only the end text, with no unit in between.
    const UserTextWindow endOnly{0, 4, false, true};
    // The selection starts at 3 and is 2 long, so it ends at 5, one past the user text. The unit
    // length is 0 and the end text length 1, so a check of the unit alone would miss it.
    const MouseUpResult end = MouseUp({5, 3, 2, 0, 1, false}, endOnly);
    EXPECT_TRUE(end.selectUserText);
    EXPECT_EQ(end.caret, 4);
}

} // namespace
} // namespace KorvaneWpfControls::EditBoxCaretRules
