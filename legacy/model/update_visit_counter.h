#pragma once

#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

// How many set-state updates of native code are running. The update visitor counts them; controls read
// the count so that what native code changes is never reported back to it as a user's action.
// GUI thread only.
namespace UpdateVisitCounter {

// One more update runs.
FORMLOOM_EXPORT void Enter();
// One update ended.
void Leave();
// True while any update runs.
bool IsActive();

} // namespace UpdateVisitCounter

} // namespace KorvaneWpfControls
