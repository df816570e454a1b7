#include "controls/wrapped/korvane_check_box.h"

#include "controls/buttons/click_routing.h"

namespace KorvaneWpfControls {

KorvaneCheckBox::KorvaneCheckBox(QWidget* parent) : ui::CheckBox(parent) {
    Click.Subscribe([this] { ReportClick(this); });
}

QString KorvaneCheckBox::GetText() const {
    const QVariant content = Content();
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

} // namespace KorvaneWpfControls
