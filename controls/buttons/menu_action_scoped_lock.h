#pragma once

#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

// Keeps the host's menu actions locked while it lives, around a host dialog a control runs.
class FORMLOOM_EXPORT MenuActionScopedLock {
public:
    // Takes the host's lock.
    MenuActionScopedLock();
    // Releases it.
    ~MenuActionScopedLock();
    MenuActionScopedLock(const MenuActionScopedLock&) = delete;
    MenuActionScopedLock& operator=(const MenuActionScopedLock&) = delete;
};

} // namespace KorvaneWpfControls
