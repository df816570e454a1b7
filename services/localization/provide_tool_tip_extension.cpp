/*
 * Builds a tool tip from a target's type name, its two legacy numbers and an optional hint. The
 * target is first resolved to a dependency object, which LegacyIdentity needs, while the type name
 * comes from the target's Qt meta-object. The debug flag is asked on each call, so a change in its
 * answer affects later calls only.
 */
#include "services/localization/provide_tool_tip_extension.h"
#include "platform/ui/dependency_object.h"
#include "platform/ui/framework_element.h"
#include "services/diagnostics/window_debug_menu_flag.h"
#include "services/localization/legacy_identity.h"

#include <QMetaObject>

namespace WpfGuiHelpers {

const QString ProvideToolTipExtension::PlaceHolderString = QStringLiteral("PlaceHolder for ProvideToolTip");

namespace {

const ui::DependencyObject* AsDependencyObject(const QObject* target) {
    if (const ui::FrameworkElement* element = ui::FrameworkElement::From(target))
        return element;
    return dynamic_cast<const ui::DependencyObject*>(target);
}

// The type's own name, as developers know it from the XAML: without the C++ namespace.
QString ShortTypeName(const QObject* target) {
    const QString name = QString::fromLatin1(target->metaObject()->className());
    // "ui::Label" gives "Label". Without a colon lastIndexOf returns -1, so mid(0) keeps the whole
    // name.
    return name.mid(name.lastIndexOf(u':') + 1);
}

} // namespace

std::optional<QString> ProvideToolTipExtension::ProvideValue(const QObject* target) const {
    const ui::DependencyObject* object = AsDependencyObject(target);
    // A target that resolves to no object leaves here, before ShortTypeName dereferences it.
    if (!object || !WindowDebugMenuFlag::IsOn())
        return std::nullopt;
    const auto [ablauf, bereich] = LegacyIdentity::Of(*object);
    QString tip = QStringLiteral("%1 %2/%3").arg(ShortTypeName(target)).arg(ablauf).arg(bereich);
    if (!m_toolTipHint.isEmpty())
        tip += QStringLiteral(" (") + m_toolTipHint + u')';
    return tip;
}

} // namespace WpfGuiHelpers
