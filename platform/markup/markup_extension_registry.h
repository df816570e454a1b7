#pragma once

#include "platform/export.h"
#include "platform/markup/markup_extension.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace markup {

using MarkupExtensionFactory = std::function<std::unique_ptr<MarkupExtension>()>;

// The markup extensions XAML knows by name. The standard ones (Binding, MultiBinding, RelativeSource,
// StaticResource, DynamicResource, TemplateBinding) are present from the start; other rooms add theirs.
// Names are matched with and without the "Extension" suffix, as XAML writes them.
class PLATFORM_EXPORT MarkupExtensionRegistry {
public:
    // Registers (or replaces) an extension, e.g. Register("LocalizeExtension", ...) for {Localize ...}.
    static void Register(const QString& name, const MarkupExtensionFactory& factory);
    // Removes an extension; true when it was registered.
    static bool Unregister(const QString& name);
    // The factory for a name as written in XAML; empty when unknown.
    static MarkupExtensionFactory Find(const QString& name);

    // Values that {x:Static Type.Member} names, beside the enumeration members that resolve by themselves.
    static void RegisterStaticValue(const QString& qualifiedName, const QVariant& value);
    static QVariant FindStaticValue(const QString& qualifiedName);
};

} // namespace markup
