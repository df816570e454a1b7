#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>
#include <vector>

// The host's layers of a document: numbered, with a short and a long name. Every open document (id 0 or
// more) has the layers of the sample document.

// Entries a layer list may show before the layers; they open host dialogs and are named like layers.
namespace SpecialLayerId {
inline constexpr int LayerDialog = 65536;
inline constexpr int PlanSet = 65537;
inline constexpr int RightsSet = 65538;
} // namespace SpecialLayerId

// One layer of a document.
struct HostLayerDefinition {
    int number = 0;
    std::wstring shortName;
    std::wstring longName;
};

// The layer list of the host's layer functions holds this many numbers, used or not.
inline constexpr int HostLayerListCapacity = 41;

// The layers of the document, in list order; empty for no document (a negative id).
TEVKOR_EXPORT const std::vector<HostLayerDefinition>& HostLayers_Definitions(int documentId);
// The definition of layer `layer` of the document; null when there is none.
TEVKOR_EXPORT const HostLayerDefinition* HostLayers_Find(int documentId, int layer);
// How many layers the document has; 0 for no document.
TEVKOR_EXPORT int HostLayers_Count(int documentId);
// The document's layer numbers as the layer functions give them: always HostLayerListCapacity numbers,
// the layers first and 0 after them; empty for no document.
TEVKOR_EXPORT std::vector<int> HostLayers_List(int documentId);

// The short name of a layer ("AR_WALL"), or of a special entry; the number as text for a layer the
// document does not define; empty for no document.
TEVKOR_EXPORT void GetLayerShortText(int layer, std::wstring& text, int documentId);
// The long name of a layer ("Walls"); empty for a special entry, an undefined layer or no document.
TEVKOR_EXPORT void GetLayerLongText(int layer, std::wstring& text, int documentId);
