/*
 * Ties a check box to the legacy mask: clicks go to ReportClick, the caption is answered as text,
 * and the item model can enable the control at start.
 */
#include "controls/wrapped/korvane_check_box.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/control_property.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/click_routing.h"

namespace KorvaneWpfControls {

KorvaneCheckBox::KorvaneCheckBox(QWidget* parent) : ui::CheckBox(parent) {
    Click.Subscribe([this] { ReportClick(this); });
}

QString KorvaneCheckBox::GetText() const {
    const QVariant content = Content();
    // Other content gives an empty text instead of a converted one.
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

void KorvaneCheckBox::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

void KorvaneCheckBox::OnInitialized() {
    ui::CheckBox::OnInitialized();
    // Without a model, or with a disabled one, the enabled state stays as it was.
    if (ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
        model && !model->IsDisabledOn())
        setEnabled(true);
}

} // namespace KorvaneWpfControls
