#pragma once

#include "include/formloom/formloom_export.h"

namespace NativeCallForwarders {

// The front to the host's layer functions for the by-layer combos: whether the layer supplies a value
// and which.
class ByLayerForwarder {
public:
    // Whether an entry of `type` on `layer` takes its value from the layer; false while the host does not
    // run.
    bool GetIsByLayerID(int type, int layer, bool hasOwnByLayer, bool ownByLayer) const;
    // The value of `type` that `layer` supplies; -1 while the host does not run or for no layer.
    int GetByLayerID(void* arrayData, int type, int layer) const;
};

} // namespace NativeCallForwarders
