/*
 * Holds two independent process-wide switches, both on at the start. They are atomic, so threads
 * can read and set them without a lock.
 */
#include "include/tevkor/skinning.h"

#include <atomic>

namespace {
std::atomic<bool> g_toolKitSkinning{true};
std::atomic<bool> g_autoSkinning{true};
} // namespace

bool CVisualStylesAbstractSkin::isToolKitProSkinning() {
    return g_toolKitSkinning.load();
}

void CVisualStylesAbstractSkin::setToolKitProSkinning(bool on) {
    g_toolKitSkinning.store(on);
}

bool CVisualStylesAbstractSkin::isAutoSkinning() {
    return g_autoSkinning.load();
}

void CVisualStylesAbstractSkin::setAutoSkinning(bool on) {
    g_autoSkinning.store(on);
}
