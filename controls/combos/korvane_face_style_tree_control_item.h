#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <memory>
#include <vector>

namespace KorvaneWpfControls {

// A node of a tree combo's drop-down: the root, a group of resources, or a resource (a leaf). Groups and
// the root have ID 0; the "none" entry of a plan-display tree is a leaf with ID 0.
class FORMLOOM_EXPORT KorvaneFaceStyleTreeControlItem {
public:
    KorvaneFaceStyleTreeControlItem() = default;
    KorvaneFaceStyleTreeControlItem(int id, const QString& name, int iconId)
        : m_id(id), m_name(name), m_iconId(iconId) {}
    KorvaneFaceStyleTreeControlItem(const KorvaneFaceStyleTreeControlItem&) = delete;
    KorvaneFaceStyleTreeControlItem& operator=(const KorvaneFaceStyleTreeControlItem&) = delete;

    int ID() const { return m_id; }
    const QString& NodeName() const { return m_name; }
    // The host icon shown before the name.
    int IconId() const { return m_iconId; }
    bool IsExpanded() const { return m_expanded; }
    void SetIsExpanded(bool expanded) { m_expanded = expanded; }
    bool IsSelected() const { return m_selected; }
    void SetIsSelected(bool selected) { m_selected = selected; }
    // Groups cannot be chosen.
    bool Focusable() const { return m_focusable; }
    void SetFocusable(bool focusable) { m_focusable = focusable; }
    KorvaneFaceStyleTreeControlItem* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<KorvaneFaceStyleTreeControlItem>>& Items() const { return m_items; }

    // Appends a child and returns it.
    KorvaneFaceStyleTreeControlItem* Add(std::unique_ptr<KorvaneFaceStyleTreeControlItem> child);
    // The choosable leaves below this node, depth first: a node without children is listed, a node with
    // children lists its children's entries while it is expanded.
    std::vector<const KorvaneFaceStyleTreeControlItem*> ItemsFlatList() const;
    // The node that stands for `id`: a node with children is searched through them, a leaf matches its id
    // (so a leaf with ID 0 matches 0); null when none.
    const KorvaneFaceStyleTreeControlItem* Find(int id) const;
    // Collapses every group below this node that holds neither a selected leaf nor an expanded group.
    void CollapseGroupsWithNoSelectionInside();

private:
    bool HoldsSelectionOrExpandedGroup() const;

    int m_id = 0;
    QString m_name;
    int m_iconId = 0;
    bool m_expanded = false;
    bool m_selected = false;
    bool m_focusable = true;
    KorvaneFaceStyleTreeControlItem* m_parent = nullptr;
    std::vector<std::unique_ptr<KorvaneFaceStyleTreeControlItem>> m_items;
};

} // namespace KorvaneWpfControls
