/*
 * Forwards the skinning query to the static switch of CVisualStylesAbstractSkin, holding no state.
 */
#include "legacy/forwarders/xp_styles_forwarder.h"

#include "include/tevkor/skinning.h"

namespace NativeCallForwarders {

bool XPStylesForwarder::isToolKitProSkinning() {
    return CVisualStylesAbstractSkin::isToolKitProSkinning();
}

} // namespace NativeCallForwarders
