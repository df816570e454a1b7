#pragma once

#include "include/tevkor/tevkor_export.h"

#include <cstdint>

// The host's layers as the attribute combos see them: a layer's settings record and the by-layer values
// of the document's layers.

// A layer's settings (28 bytes): which attributes the layer supplies to what is drawn on it.
struct ALC_LayerValues_t {
    std::int32_t layerNumber = 0; // offset 0
    // Offsets 4 to 12: what the layer dialog exchanges besides; the by-layer combos do not read them.
    std::int32_t takePenFromLayer = 0;      // offset 4
    std::int32_t takeLineTypeFromLayer = 0; // offset 8
    std::int32_t takeColorFromLayer = 0;    // offset 12
    std::int32_t penFromLayer = 0;          // offset 16: non-zero when the layer supplies the pen
    std::int32_t lineTypeFromLayer = 0;     // offset 20: ... the line type
    std::int32_t colorFromLayer = 0;        // offset 24: ... the colour
};
static_assert(sizeof(ALC_LayerValues_t) == 28);

// The attribute kinds a layer may supply, as the layer functions number them.
namespace ByLayerKind {
inline constexpr int Pen = 1;
inline constexpr int LineType = 2;
inline constexpr int Color = 4;
} // namespace ByLayerKind

// The current layer of the current document (1 until another is made current).
TEVKOR_EXPORT int klgaln();
// Makes `layer` current; false for a number that is no layer.
TEVKOR_EXPORT bool klgaln_Set(int layer);
// Whether an entry of `kind` on `layer` takes its value from the layer. With its own by-layer setting
// (`hasOwnByLayer`) the caller's `ownByLayer` decides; otherwise the layer's definition does.
TEVKOR_EXPORT bool LayerFunctions_GetIsByLayerID(int kind, int layer, bool hasOwnByLayer, bool ownByLayer);
// The value of `kind` that `layer` supplies; -1 for no layer or kind.
TEVKOR_EXPORT int LayerFunctions_GetByLayerID(void* arrayData, int kind, int layer);
// The pen, line type and colour of a layer, and whether the layer supplies each (a test or a host
// dialog changes them); false for no layer.
TEVKOR_EXPORT bool LayerFunctions_GetLayerAttributes(int layer, int* pen, int* lineType, int* color,
                                                     ALC_LayerValues_t* supplied);
TEVKOR_EXPORT bool LayerFunctions_SetLayerAttributes(int layer, int pen, int lineType, int color,
                                                     const ALC_LayerValues_t& supplied);
