#pragma once

#include "include/formloom/formloom_export.h"

namespace NativeCallForwarders {

// The front to the host's skinning switch.
class FORMLOOM_EXPORT XPStylesForwarder {
public:
    // Whether the host draws with its toolkit skin.
    bool isToolKitProSkinning();
};

} // namespace NativeCallForwarders
