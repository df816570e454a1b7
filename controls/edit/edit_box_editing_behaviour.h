#pragma once

#include "controls/edit/edit_box_caret_rules.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/input_event_args.h"

namespace KorvaneWpfControls {

class KorvaneEditBox;

// Applies the caret rules to an edit box through its public operations: the box's key, mouse and text
// handlers call these and keep the flags the results name.
class EditBoxEditingBehaviour {
public:
    // Where the user text of `box` stands now.
    static EditBoxCaretRules::UserTextWindow WindowOf(const KorvaneEditBox& box);
    // The preview step of a key: moves the caret, selects the user text, writes the keypad minus and marks
    // a swallowed key handled. The result tells the box whether Enter was pressed and whether the key goes
    // on as typed.
    static EditBoxCaretRules::KeyDecision PreviewKeyDown(KorvaneEditBox& box, ui::KeyEventArgs& args);
    // A single left click ended in a box that is not read-only; `nextMouseUpSelectsAll` is the box's flag,
    // read and updated.
    static void MouseUp(KorvaneEditBox& box, bool& nextMouseUpSelectsAll);
    // Places the caret after a programmatic text change (visible box, nothing selected).
    static void PlaceCaretAfterTextChange(KorvaneEditBox& box, int lastCaretIndex, bool editing);
    // Gives the box the mouse rules: a click that brings the focus selects the user text, a click in a
    // focused box places the caret, and no click leaves the caret or a selection in the affixes. Once a
    // box; a read-only box is left to its own handling.
    static void AttachMouseRules(KorvaneEditBox& box);
};

} // namespace KorvaneWpfControls
