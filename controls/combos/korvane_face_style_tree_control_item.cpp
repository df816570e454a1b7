/*
 * Keeps a tree of groups and leaves in which each node owns its children, and answers questions
 * about it by recursion. A node without children counts as a leaf, so an empty group is treated as
 * one.
 */
#include "controls/combos/korvane_face_style_tree_control_item.h"

namespace KorvaneWpfControls {

KorvaneFaceStyleTreeControlItem*
KorvaneFaceStyleTreeControlItem::Add(std::unique_ptr<KorvaneFaceStyleTreeControlItem> child) {
    if (!child)
        return nullptr;
    child->m_parent = this;
    // The move leaves child empty, so the returned pointer is read back from m_items.
    m_items.push_back(std::move(child));
    return m_items.back().get();
}

std::vector<const KorvaneFaceStyleTreeControlItem*> KorvaneFaceStyleTreeControlItem::ItemsFlatList() const {
    std::vector<const KorvaneFaceStyleTreeControlItem*> flat;
    for (const auto& child : m_items) {
        // A collapsed group adds nothing, not even its expanded subgroups.
        if (child->m_items.empty()) {
            flat.push_back(child.get());
        } else if (child->m_expanded) {
            const auto below = child->ItemsFlatList();
            flat.insert(flat.end(), below.begin(), below.end());
        }
    }
    return flat;
}

const KorvaneFaceStyleTreeControlItem* KorvaneFaceStyleTreeControlItem::Find(int id) const {
    // Only leaves match; a group's own id is never compared.
    if (m_items.empty())
        return m_id == id ? this : nullptr;
    for (const auto& child : m_items)
        if (const KorvaneFaceStyleTreeControlItem* found = child->Find(id))
            return found;
    return nullptr;
}

bool KorvaneFaceStyleTreeControlItem::HoldsSelectionOrExpandedGroup() const {
    for (const auto& child : m_items) {
        if (child->m_items.empty() ? child->m_selected : child->m_expanded)
            return true;
        if (child->HoldsSelectionOrExpandedGroup())
            return true;
    }
    return false;
}

void KorvaneFaceStyleTreeControlItem::CollapseGroupsWithNoSelectionInside() {
    for (const auto& child : m_items) {
        if (child->m_items.empty())
            continue;
        // Inner groups go first, since one still expanded would keep this group open.
        child->CollapseGroupsWithNoSelectionInside();
        if (!child->HoldsSelectionOrExpandedGroup())
            child->m_expanded = false;
    }
}

} // namespace KorvaneWpfControls
