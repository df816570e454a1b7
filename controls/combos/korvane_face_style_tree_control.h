#pragma once

#include "controls/combos/korvane_tree_combo_base.h"

namespace KorvaneWpfControls {

// The document's face styles in a tree grouped by their groups.
class FORMLOOM_EXPORT KorvaneFaceStyleTreeControl : public KorvaneTreeComboBase {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
public:
    static constexpr int GroupIcon = 15761;
    static constexpr int LeafIcon = 10645;

    explicit KorvaneFaceStyleTreeControl(QWidget* parent = nullptr);
    void accept(ITevMaskeWpfVisitor& visitor) override;

protected:
    Kind TreeKind() const override;
    QString LeafText(int id, int documentId) const override;
};

} // namespace KorvaneWpfControls
