/*
 * Keeps one process-wide factory for the model's services behind a mutex; installing swaps it and
 * creating calls it.
 */
#include "legacy/model/control_property_services.h"

#include <mutex>

namespace KorvaneWpfControls {

namespace {
std::mutex g_lock;
ControlPropertyServicesFactory& Factory() {
    static ControlPropertyServicesFactory factory;
    return factory;
}
} // namespace

IControlPropertyServices::~IControlPropertyServices() = default;

ControlPropertyServicesFactory SetControlPropertyServicesFactory(ControlPropertyServicesFactory f) {
    std::lock_guard lock(g_lock);
    ControlPropertyServicesFactory previous = std::move(Factory());
    Factory() = std::move(f);
    return previous;
}

std::unique_ptr<IControlPropertyServices> CreateControlPropertyServices() {
    ControlPropertyServicesFactory factory;
    {
        std::lock_guard lock(g_lock);
        // Copied under the lock but called after its release, so a factory may itself call these
        // functions without deadlock.
        factory = Factory();
    }
    return factory ? factory() : nullptr;
}

} // namespace KorvaneWpfControls
