/*
 * Keeps the installed controller in an atomic pointer and falls back to the host's own while that
 * is null.
 */
#include "include/tevkor/korvane_controller.h"

#include <atomic>

KorvaneController* HostKorvaneController();

namespace {
std::atomic<KorvaneController*> g_controller{nullptr};
} // namespace

KorvaneController* KorvaneController::Instance() {
    KorvaneController* installed = g_controller.load();
    return installed ? installed : HostKorvaneController();
}

// Returns the controller installed before, or null; passing null brings the host's own back. The
// pointer is not owned.
KorvaneController* KorvaneController::SetInstance(KorvaneController* controller) {
    return g_controller.exchange(controller);
}
