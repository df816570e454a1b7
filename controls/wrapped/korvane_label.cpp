#include "controls/wrapped/korvane_label.h"

namespace KorvaneWpfControls {

KorvaneLabel::KorvaneLabel(QWidget* parent) : ui::Label(parent) {}

QString KorvaneLabel::GetText() const {
    const QVariant content = GetValue(ContentProperty);
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

} // namespace KorvaneWpfControls
