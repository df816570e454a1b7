/*
 * For an existing file only loaded and changed count, for a missing one only initialised, so no
 * flag matters in both cases.
 */
#include "services/precision/precision_save_rule.h"

namespace PrecisionCollectionHandler {

PrecisionSaveAction DecidePrecisionSave(const PrecisionSaveState& state) {
    if (state.fileExists)
        return state.loaded || state.changed ? PrecisionSaveAction::Write : PrecisionSaveAction::Keep;
    return state.initialised ? PrecisionSaveAction::Write : PrecisionSaveAction::CreateDefaults;
}

} // namespace PrecisionCollectionHandler
