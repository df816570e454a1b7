#pragma once

#include <QString>
#include <QStringList>

namespace markup {

// The XML namespaces the reader maps to types. The standard elements live in the presentation namespace,
// the reader's own directives (x:Name, x:Key, x:Static ...) in the language namespace.
inline const QString PresentationNamespace =
    QStringLiteral("http://schemas.microsoft.com/winfx/2006/xaml/presentation");
inline const QString XamlLanguageNamespace = QStringLiteral("http://schemas.microsoft.com/winfx/2006/xaml");
// One URI for all of the framework's control namespaces; the writer makes it the default namespace.
inline const QString FormloomControlsNamespace = QStringLiteral("http://schemas.formloom.org/controls");
// The type namespaces that FormloomControlsNamespace stands for, searched in this order.
inline const QStringList FormloomClrNamespaces{
    QStringLiteral("KorvaneWpfControls"), QStringLiteral("KorvaneWpfHostedControls"),
    QStringLiteral("WpfGuiHelpers"), QStringLiteral("WpfGuiPersistence")};
// The prefix of "clr-namespace:NS;assembly=A" mappings.
inline const QString ClrNamespacePrefix = QStringLiteral("clr-namespace:");
// The prefix the writer gives the presentation namespace.
inline const QString PresentationPrefix = QStringLiteral("av");

} // namespace markup
