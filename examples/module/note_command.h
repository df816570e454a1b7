#pragma once

// A native command module with two dialogs: a legacy mask built from item records, and a new dialog created
// through the dialog factory. Both calls block their thread until the user has closed the dialog, so the
// module calls them from a worker thread while the host's GUI thread keeps pumping.

#include <string>

// How a dialog ended, and what the user left in it.
struct NoteCommandResult {
    bool accepted = false;
    double distance = 0;  // the mask's distance, in the document's length unit
    std::wstring note;    // the new dialog's note
    std::wstring failure; // why the dialog did not open; empty when it did
};

// The mask's controls, for the host that drives it.
namespace NoteMaskIds {
inline constexpr int Bereich = 1;
inline constexpr int Distance = 2;
} // namespace NoteMaskIds

// Asks for a distance in a legacy mask that opens with `first`.
__attribute__((visibility("default"))) NoteCommandResult AskForDistance(double first);
// Edits `note` in the new dialog "Example.NoteDialogs.NoteDialog".
__attribute__((visibility("default"))) NoteCommandResult EditNote(const std::wstring& note);
