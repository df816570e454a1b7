/*
 * Counts menu locks atomically, so nested locks hold until each is released.
 */
#include "include/tevkor/menu_actions.h"

#include <atomic>

namespace {
std::atomic<int> g_locks{0};
} // namespace

void LockMenuAction() {
    ++g_locks;
}

void UnlockMenuAction() {
    int held = g_locks.load();
    // An unlock without a lock leaves the count at 0.
    while (held > 0 && !g_locks.compare_exchange_weak(held, held - 1)) {
    }
}

bool IsLockedMenuAction() {
    return g_locks.load() > 0;
}
