#pragma once

#include "include/formloom/formloom_export.h"

namespace PrecisionCollectionHandler {

// What saving the precision collection does, decided from the file and the collection's history.
enum class PrecisionSaveAction {
    Write,          // the collection replaces the file, or becomes it
    CreateDefaults, // nothing is written; the defaults fill the collection in memory
    Keep,           // an existing file stays: the collection would only wipe what the user chose
};

// The state the decision rests on.
struct PrecisionSaveState {
    bool fileExists = false;
    bool initialised = false; // a load ran, whatever its outcome
    bool loaded = false;      // the collection reflects the file (read, written, or the defaults for none)
    bool changed = false;     // a precision was set since
};

// An existing file is replaced only by a collection that was loaded or changed; a missing file is written
// once a load has run, and otherwise the defaults are only created.
FORMLOOM_EXPORT PrecisionSaveAction DecidePrecisionSave(const PrecisionSaveState& state);

} // namespace PrecisionCollectionHandler
