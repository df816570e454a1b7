#include "legacy/forwarders/mask_item_access.h"

#include <mutex>

namespace NativeCallForwarders {

namespace {
std::mutex g_lock;
std::shared_ptr<IMaskItemAccess> g_access;
} // namespace

IMaskItemAccess::~IMaskItemAccess() = default;

std::shared_ptr<IMaskItemAccess> SetMaskItemAccess(std::shared_ptr<IMaskItemAccess> access) {
    std::lock_guard lock(g_lock);
    std::swap(g_access, access);
    return access;
}

std::shared_ptr<IMaskItemAccess> MaskItemAccess() {
    std::lock_guard lock(g_lock);
    return g_access;
}

} // namespace NativeCallForwarders
