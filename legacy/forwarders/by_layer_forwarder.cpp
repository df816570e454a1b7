/*
 * Passes by-layer questions on to the host's layer functions, but answers them itself while the
 * host process is not running: false for whether the layer supplies a value, -1 for the value.
 */
#include "legacy/forwarders/by_layer_forwarder.h"

#include "engine/startup/korvane_process_state.h"

#include "include/tevkor/layer_values.h"

namespace NativeCallForwarders {

bool ByLayerForwarder::GetIsByLayerID(int type, int layer, bool hasOwnByLayer, bool ownByLayer) const {
    if (!KorvaneProcessState::IsKorvaneRunning())
        return false;
    return LayerFunctions_GetIsByLayerID(type, layer, hasOwnByLayer, ownByLayer);
}

int ByLayerForwarder::GetByLayerID(void* arrayData, int type, int layer) const {
    if (!KorvaneProcessState::IsKorvaneRunning())
        return -1;
    return LayerFunctions_GetByLayerID(arrayData, type, layer);
}

} // namespace NativeCallForwarders
