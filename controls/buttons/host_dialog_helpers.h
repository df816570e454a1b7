#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/guid.h"

#include <QUuid>

#include <memory>

namespace KorvaneWpfControls {

class MenuActionScopedLock;

// Helpers of the controls that start host dialogs.

// The id in the native layout: the managed id's bytes as native modules lay them out.
GUID ToNativeGUID(const QUuid& id);
// The managed id of a native one.
FORMLOOM_EXPORT QUuid ToManagedGUID(const GUID& id);
// A new menu-action lock when no menu action is locked yet; null when the host holds one already.
std::unique_ptr<MenuActionScopedLock> CreateMenuActionLock();

} // namespace KorvaneWpfControls
