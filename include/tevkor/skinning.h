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
    // Whether the skin is applied to every new window by itself (on by default). Windows whose look the
    // skin must not touch, the system's file dialogs, switch it off while they show.
    static bool isAutoSkinning();
    static void setAutoSkinning(bool on);
};
