#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's skinning switch: whether the host draws itself with its toolkit skin (the light theme) or
// classic.
class TEVKOR_EXPORT CVisualStylesAbstractSkin {
public:
    // True when the toolkit skin is on (the default).
    static bool isToolKitProSkinning();
    // Switches the toolkit skin; the framework reads it once, at start-up.
    static void setToolKitProSkinning(bool on);
};
