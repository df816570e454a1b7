#include "include/tevkor/layer_values.h"

#include <map>
#include <mutex>

namespace {

// A layer of the sample document: the attributes it has and which of them it supplies.
struct LayerAttributes {
    int pen;
    int lineType;
    int color;
    ALC_LayerValues_t supplied;
};

ALC_LayerValues_t Supplies(int layer, bool pen, bool lineType, bool color) {
    ALC_LayerValues_t values;
    values.layerNumber = layer;
    values.penFromLayer = pen ? 1 : 0;
    values.lineTypeFromLayer = lineType ? 1 : 0;
    values.colorFromLayer = color ? 1 : 0;
    return values;
}

struct LayerTable {
    std::mutex lock;
    int current = 1;
    std::map<int, LayerAttributes> layers{
        {1, {4, 1, 1, Supplies(1, true, true, true)}},    // walls
        {2, {2, 2, 6, Supplies(2, true, false, false)}},  // openings
        {3, {1, 3, 2, Supplies(3, false, true, true)}},   // axes
        {4, {3, 4, 4, Supplies(4, false, false, false)}}, // furniture
        {5, {6, 1, 12, Supplies(5, true, true, true)}},   // dimensions
    };
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

int SuppliedFlag(const ALC_LayerValues_t& values, int kind) {
    switch (kind) {
    case ByLayerKind::Pen:
        return values.penFromLayer;
    case ByLayerKind::LineType:
        return values.lineTypeFromLayer;
    case ByLayerKind::Color:
        return values.colorFromLayer;
    default:
        return 0;
    }
}

} // namespace

int klgaln() {
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    return table.current;
}

bool klgaln_Set(int layer) {
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    if (!table.layers.count(layer))
        return false;
    table.current = layer;
    return true;
}

bool LayerFunctions_GetIsByLayerID(int kind, int layer, bool hasOwnByLayer, bool ownByLayer) {
    if (hasOwnByLayer)
        return ownByLayer;
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    const auto found = table.layers.find(layer);
    return found != table.layers.end() && SuppliedFlag(found->second.supplied, kind) != 0;
}

int LayerFunctions_GetByLayerID(void*, int kind, int layer) {
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    const auto found = table.layers.find(layer);
    if (found == table.layers.end())
        return -1;
    switch (kind) {
    case ByLayerKind::Pen:
        return found->second.pen;
    case ByLayerKind::LineType:
        return found->second.lineType;
    case ByLayerKind::Color:
        return found->second.color;
    default:
        return -1;
    }
}

bool LayerFunctions_GetLayerAttributes(int layer, int* pen, int* lineType, int* color,
                                       ALC_LayerValues_t* supplied) {
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    const auto found = table.layers.find(layer);
    if (found == table.layers.end())
        return false;
    if (pen)
        *pen = found->second.pen;
    if (lineType)
        *lineType = found->second.lineType;
    if (color)
        *color = found->second.color;
    if (supplied)
        *supplied = found->second.supplied;
    return true;
}

bool LayerFunctions_SetLayerAttributes(int layer, int pen, int lineType, int color,
                                       const ALC_LayerValues_t& supplied) {
    if (layer <= 0)
        return false;
    LayerTable& table = Table();
    std::lock_guard guard(table.lock);
    ALC_LayerValues_t values = supplied;
    values.layerNumber = layer;
    table.layers[layer] = LayerAttributes{pen, lineType, color, values};
    return true;
}
