#pragma once

#include "controls/combos/korvane_tree_combo_base.h"

namespace KorvaneWpfControls {

// The plan display types in a tree grouped by their groups, optionally after an entry for none.
class FORMLOOM_EXPORT KorvanePlanDisplayTypeTreeControl : public KorvaneTreeComboBase {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    static constexpr int TreeIcon = 15839;
    // The host text of the entry for none.
    static constexpr unsigned NoneTextId = 2100402;

    explicit KorvanePlanDisplayTypeTreeControl(QWidget* parent = nullptr);

    // The entry for none (id 0) comes first; on from construction.
    bool WithNoneValue() const { return m_withNone; }
    void SetWithNoneValue(bool with) { m_withNone = with; }
    // Leaves show their number before the name.
    bool WithItemId() const { return m_withId; }
    void SetWithItemId(bool with) { m_withId = with; }
    // Types of the parent resources are listed too.
    bool ShowParentResources() const { return m_showParent; }
    void SetShowParentResources(bool show) { m_showParent = show; }

protected:
    Kind TreeKind() const override;
    QString LeafText(int id, int documentId) const override;
    void AddLeadingEntries(KorvaneFaceStyleTreeControlItem& root) const override;
    bool ShowsParentResources() const override { return m_showParent; }

private:
    bool m_withNone = true;
    bool m_withId = false;
    bool m_showParent = false;
};

} // namespace KorvaneWpfControls
