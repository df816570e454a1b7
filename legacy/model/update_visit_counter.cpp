#include "legacy/model/update_visit_counter.h"

namespace KorvaneWpfControls::UpdateVisitCounter {

namespace {
// Plain: updates run on the GUI thread only.
int g_running = 0;
} // namespace

void Enter() {
    ++g_running;
}

void Leave() {
    --g_running;
}

bool IsActive() {
    return g_running > 0;
}

} // namespace KorvaneWpfControls::UpdateVisitCounter
