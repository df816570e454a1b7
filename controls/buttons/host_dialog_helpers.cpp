/*
 * Converts ids between the Qt and native structs field by field, and ties the host's menu-action
 * lock to an object's lifetime.
 */
#include "controls/buttons/host_dialog_helpers.h"

#include "controls/buttons/menu_action_scoped_lock.h"
#include "include/tevkor/menu_actions.h"

#include <algorithm>

namespace KorvaneWpfControls {

MenuActionScopedLock::MenuActionScopedLock() {
    LockMenuAction();
}

MenuActionScopedLock::~MenuActionScopedLock() {
    UnlockMenuAction();
}

GUID ToNativeGUID(const QUuid& id) {
    GUID native{id.data1, id.data2, id.data3, {}};
    std::copy(std::begin(id.data4), std::end(id.data4), std::begin(native.Data4));
    return native;
}

QUuid ToManagedGUID(const GUID& id) {
    const std::uint8_t* b = id.Data4;
    return QUuid(id.Data1, id.Data2, id.Data3, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
}

std::unique_ptr<MenuActionScopedLock> CreateMenuActionLock() {
    // Checked before construction, so a lock already held is not taken again; with null, the
    // caller has nothing that would unlock it.
    if (IsLockedMenuAction())
        return nullptr;
    return std::make_unique<MenuActionScopedLock>();
}

} // namespace KorvaneWpfControls
