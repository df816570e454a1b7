/*
 * Shows numbers and text in a legacy label: a number is formatted by the control's settings object
 * and stored as content, which GetText reads back.
 */
#include "controls/wrapped/korvane_label.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/control_property.h"
#include "services/localization/localize_extension.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

KorvaneLabel::KorvaneLabel(QWidget* parent) : ui::Label(parent) {}

void KorvaneLabel::SetValue(double value, const Korvane::Formatter::DimensionSettings& settings) {
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
    if (!model)
        return;
    // Output format 1: the value as the dialog shows it.
    const QString text = model->GetStringFromVariable(value, false, 1, &settings);
    // A null string leaves the old caption in place; an empty but non-null one still replaces it.
    if (!text.isNull())
        SetValue(ContentProperty, WpfGuiHelpers::LocalizeExtension::CheckAndPreserveUnderscores(text));
}

QString KorvaneLabel::GetText() const {
    // Content of another type gives a null string, not a converted one.
    const QVariant content = GetValue(ContentProperty);
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

void KorvaneLabel::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
