/*
 * Supplies the face style specifics of a tree combo: the resource kind with its two icons, and the
 * caption of a leaf.
 */
#include "controls/combos/korvane_face_style_tree_control.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "include/tevkor/grouped_resources.h"

namespace KorvaneWpfControls {

KorvaneFaceStyleTreeControl::KorvaneFaceStyleTreeControl(QWidget* parent) : KorvaneTreeComboBase(parent) {}

void KorvaneFaceStyleTreeControl::accept(ITevMaskeWpfVisitor& visitor) {
    // Here *this has the concrete class as its type, so overload resolution selects visit for it.
    visitor.visit(*this);
}

KorvaneTreeComboBase::Kind KorvaneFaceStyleTreeControl::TreeKind() const {
    return {GroupedResourceKind::FaceStyle, GroupIcon, LeafIcon};
}

QString KorvaneFaceStyleTreeControl::LeafText(int id, int documentId) const {
    return QString::fromStdWString(GetFaceStyleItemText(id, documentId));
}

} // namespace KorvaneWpfControls
