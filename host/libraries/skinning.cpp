#include "include/tevkor/skinning.h"

#include <atomic>

namespace {
std::atomic<bool> g_toolKitSkinning{true};
}

bool CVisualStylesAbstractSkin::isToolKitProSkinning() {
    return g_toolKitSkinning.load();
}

void CVisualStylesAbstractSkin::setToolKitProSkinning(bool on) {
    g_toolKitSkinning.store(on);
}
