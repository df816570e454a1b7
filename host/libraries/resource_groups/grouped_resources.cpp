/*
 * Serves fixed lists of face styles and plan display types, with the names of the groups they
 * belong to. The resource lists and the group table are joined by kind and group id, and the
 * functions taking a document id return nothing for a negative one.
 */
#include "include/tevkor/grouped_resources.h"

#include <array>

namespace {

struct Group {
    int kind;
    int id;
    const wchar_t* name;
};

// Ids are unique only within a kind: 1 is Walls for face styles but Plans for plan display types.
// Group 0, used by Glass and Presentation, has no entry, so its name comes back empty.
constexpr std::array<Group, 6> Groups{{
    {GroupedResourceKind::FaceStyle, 1, L"Walls"},
    {GroupedResourceKind::FaceStyle, 2, L"Floors"},
    {GroupedResourceKind::FaceStyle, 3, L"Roofs"},
    {GroupedResourceKind::PlanDisplayType, 1, L"Plans"},
    {GroupedResourceKind::PlanDisplayType, 2, L"Sections"},
    {GroupedResourceKind::PlanDisplayType, 3, L"Details"},
}};

// Display order as the host keeps it: a group may come back after another one.
const std::vector<GroupedResource>& FaceStyles() {
    static const std::vector<GroupedResource> styles{
        {1, 1, L"Brick", false},       {2, 1, L"Concrete", false}, {3, 1, L"Plaster", false},
        {10, 2, L"Parquet", false},    {11, 2, L"Tiles", false},   {4, 1, L"Render", false},
        {20, 3, L"Roof tiles", false}, {21, 3, L"Slate", true},    {30, 0, L"Glass", false},
    };
    return styles;
}

const std::vector<GroupedResource>& PlanDisplayTypes() {
    static const std::vector<GroupedResource> types{
        {1, 1, L"Floor plan", false}, {2, 1, L"Ceiling plan", false},  {12, 1, L"Site plan", true},
        {5, 2, L"Section", false},    {6, 2, L"Elevation", false},     {8, 3, L"Detail 1:20", false},
        {9, 3, L"Detail 1:5", true},  {15, 0, L"Presentation", false},
    };
    return types;
}

} // namespace

// Returns a copy, so a caller may sort or filter it without touching the static list.
std::vector<GroupedResource> VQ_ResourcesWithGroups_GetListOfResourcesForUI(int kind, int documentId) {
    if (documentId < 0)
        return {};
    if (kind == GroupedResourceKind::FaceStyle)
        return FaceStyles();
    if (kind == GroupedResourceKind::PlanDisplayType)
        return PlanDisplayTypes();
    return {};
}

std::wstring VQ_ResourcesWithGroups_GetGroupName(int kind, int groupId) {
    for (const Group& group : Groups)
        if (group.kind == kind && group.id == groupId)
            return group.name;
    return {};
}

// Puts the id before the name, as in "21 Slate"; an unknown id gives empty text.
std::wstring GetFaceStyleItemText(int id, int documentId) {
    if (documentId < 0)
        return {};
    for (const GroupedResource& style : FaceStyles())
        if (style.id == id)
            return std::to_wstring(id) + L" " + style.name;
    return {};
}
