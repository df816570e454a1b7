#include "controls/wrapped/korvane_label.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

KorvaneLabel::KorvaneLabel(QWidget* parent) : ui::Label(parent) {}

QString KorvaneLabel::GetText() const {
    const QVariant content = GetValue(ContentProperty);
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

void KorvaneLabel::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
