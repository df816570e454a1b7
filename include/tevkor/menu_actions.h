#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's menu-action lock: while it is held, the host starts no menu action, so a modal dialog of a
// control cannot be overtaken by a command. Locks nest.

// Takes one lock.
TEVKOR_EXPORT void LockMenuAction();
// Releases one lock; nothing when none is held.
TEVKOR_EXPORT void UnlockMenuAction();
// True while any lock is held.
TEVKOR_EXPORT bool IsLockedMenuAction();
