#include "include/tevkor/korvane_controller.h"

#include <atomic>

namespace {
std::atomic<KorvaneController*> g_controller{nullptr};
} // namespace

KorvaneController* KorvaneController::Instance() {
    return g_controller.load();
}

KorvaneController* KorvaneController::SetInstance(KorvaneController* controller) {
    return g_controller.exchange(controller);
}
