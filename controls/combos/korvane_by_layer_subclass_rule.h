#pragma once

#include "include/tevkor/layer_values.h"

namespace KorvaneWpfControls {

// The settings record a by-layer combo of `kind` is given for `layer`: zeroed, the layer at offset 0 and
// `usedByLayer` at the offset of its kind.
inline ALC_LayerValues_t LayerRecordFor(int kind, int layer, bool usedByLayer) {
    ALC_LayerValues_t record;
    record.layerNumber = layer;
    const int flag = usedByLayer ? 1 : 0;
    if (kind == ByLayerKind::Pen)
        record.penFromLayer = flag;
    else if (kind == ByLayerKind::LineType)
        record.lineTypeFromLayer = flag;
    else if (kind == ByLayerKind::Color)
        record.colorFromLayer = flag;
    return record;
}

} // namespace KorvaneWpfControls
