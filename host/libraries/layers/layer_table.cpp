/*
 * Supplies a fixed set of layers, with lookup by number and the short and long texts for each. A
 * negative document id has no layers and no texts, and any other id gets the same set.
 */
#include "include/tevkor/layer_table.h"

#include "include/tevkor/language_texts.h"

#include <array>

namespace {

// The texts of the special entries, in the order of their ids.
constexpr std::array<unsigned, 3> SpecialEntryTexts{1300900, 1300901, 1300902};

// The vector is a static constant, so references to it and pointers to its entries stay valid
// while the program runs.
const std::vector<HostLayerDefinition>& SampleLayers() {
    // Layers 1 to 5 are those whose by-layer values the layer functions know.
    static const std::vector<HostLayerDefinition> layers{
        {1, L"AR_WALL", L"Walls"},    {2, L"AR_OPEN", L"Openings"}, {3, L"AXES", L"Axes"},
        {4, L"FURN", L"Furniture"},   {5, L"DIM", L"Dimensions"},   {6, L"AR_SLAB", L"Slabs"},
        {7, L"AR_STAIR", L"Stairs"},  {8, L"AR_ROOF", L"Roofs"},    {11, L"TXT", L"Texts"},
        {12, L"HATCH", L"Hatchings"}, {20, L"ST_BEAM", L"Beams"},   {21, L"ST_RC", L"Reinforcement"},
        {30, L"TE_HVAC", L"Heating"}, {31, L"TE_SAN", L"Sanitary"}, {40, L"LS_SITE", L"Site plan"},
    };
    return layers;
}

// A static empty vector, since HostLayers_Definitions returns a reference and needs something
// lasting to refer to.
const std::vector<HostLayerDefinition>& NoLayers() {
    static const std::vector<HostLayerDefinition> none;
    return none;
}

} // namespace

const std::vector<HostLayerDefinition>& HostLayers_Definitions(int documentId) {
    return documentId >= 0 ? SampleLayers() : NoLayers();
}

const HostLayerDefinition* HostLayers_Find(int documentId, int layer) {
    for (const HostLayerDefinition& definition : HostLayers_Definitions(documentId))
        if (definition.number == layer)
            return &definition;
    return nullptr;
}

int HostLayers_Count(int documentId) {
    return int(HostLayers_Definitions(documentId).size());
}

std::vector<int> HostLayers_List(int documentId) {
    if (documentId < 0)
        return {};
    // The result has HostLayerListCapacity entries however many layers there are: numbers first,
    // zeros after them, and layers beyond the capacity left out. Use HostLayers_Count for the
    // number of layers.
    std::vector<int> list(HostLayerListCapacity, 0);
    const auto& layers = HostLayers_Definitions(documentId);
    for (std::size_t i = 0; i < layers.size() && i < list.size(); ++i)
        list[i] = layers[i].number;
    return list;
}

void GetLayerShortText(int layer, std::wstring& text, int documentId) {
    text.clear();
    if (documentId < 0)
        return;
    // The distance from LayerDialog is the index of the text: LayerDialog gives 1300900, the next
    // id 1300901. An id added to this range needs its own entry in SpecialEntryTexts.
    if (layer >= SpecialLayerId::LayerDialog && layer <= SpecialLayerId::RightsSet) {
        text = LanguageTextLine(SpecialEntryTexts[std::size_t(layer - SpecialLayerId::LayerDialog)])
                   .toStdWString();
        return;
    }
    const HostLayerDefinition* definition = HostLayers_Find(documentId, layer);
    // An unlisted layer shows its number, so 9 arriving here gives "9"; GetLayerLongText leaves
    // the text empty instead.
    text = definition ? definition->shortName : std::to_wstring(layer);
}

void GetLayerLongText(int layer, std::wstring& text, int documentId) {
    text.clear();
    if (const HostLayerDefinition* definition = HostLayers_Find(documentId, layer))
        text = definition->longName;
}
