#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>
#include <vector>

// The host's grouped resource tables: face styles and plan display types, each resource in a group
// (group 0 is none), listed in the order the host's user interfaces show them.

namespace GroupedResourceKind {
inline constexpr int PlanDisplayType = 8;
inline constexpr int FaceStyle = 9;
} // namespace GroupedResourceKind

// One listed resource.
struct GroupedResource {
    int id = 0;
    int groupId = 0;
    std::wstring name;
    // Whether the resource comes from the parent resources (the office standard) rather than the
    // document.
    bool fromParentResources = false;
};

// The resources of `kind` for user interfaces, in display order; empty for another kind or no document
// (a negative id).
TEVKOR_EXPORT std::vector<GroupedResource> VQ_ResourcesWithGroups_GetListOfResourcesForUI(int kind,
                                                                                          int documentId);
// The name of a group of `kind`; empty for group 0 or an unknown group.
TEVKOR_EXPORT std::wstring VQ_ResourcesWithGroups_GetGroupName(int kind, int groupId);
// The text of a face style as its lists show it: "<id> <name>"; empty for an unknown face style.
TEVKOR_EXPORT std::wstring GetFaceStyleItemText(int id, int documentId);
