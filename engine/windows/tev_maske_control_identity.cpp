#include "engine/windows/tev_maske_control_identity.h"

#include "platform/ui/dependency_object.h"

#include <QMetaObject>

namespace KorvaneWpfControls {

const ui::Property<int> TevMaskeControlIdentity::AblaufNumProperty{
    "AblaufNum", &TevMaskeControlIdentity::staticMetaObject, 0, ui::PropertyOption::Attached};
const ui::Property<int> TevMaskeControlIdentity::BereichNumProperty{
    "BereichNum", &TevMaskeControlIdentity::staticMetaObject, 0, ui::PropertyOption::Attached};
const ui::Property<QString> TevMaskeControlIdentity::TevBinaryDataProperty{
    "TevBinaryData", &TevMaskeControlIdentity::staticMetaObject, QString(), ui::PropertyOption::Attached};

int TevMaskeControlIdentity::GetAblaufNum(const ui::DependencyObject* control) {
    return control ? control->GetValue(AblaufNumProperty) : 0;
}

void TevMaskeControlIdentity::SetAblaufNum(ui::DependencyObject* control, int value) {
    if (control)
        control->SetValue(AblaufNumProperty, value);
}

int TevMaskeControlIdentity::GetBereichNum(const ui::DependencyObject* control) {
    return control ? control->GetValue(BereichNumProperty) : 0;
}

void TevMaskeControlIdentity::SetBereichNum(ui::DependencyObject* control, int value) {
    if (control)
        control->SetValue(BereichNumProperty, value);
}

QString TevMaskeControlIdentity::GetTevBinaryData(const ui::DependencyObject* control) {
    return control ? control->GetValue(TevBinaryDataProperty) : QString();
}

void TevMaskeControlIdentity::SetTevBinaryData(ui::DependencyObject* control, const QString& base64) {
    if (control)
        control->SetValue(TevBinaryDataProperty, base64);
}

QString TevMaskeControlIdentity::CreateAutomationIdText(const QObject* control) {
    if (!control)
        return {};
    QString name = QString::fromLatin1(control->metaObject()->className());
    name = name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    const auto* object = dynamic_cast<const ui::DependencyObject*>(control);
    return QStringLiteral("%1_%2_%3").arg(name).arg(GetAblaufNum(object)).arg(GetBereichNum(object));
}

} // namespace KorvaneWpfControls
