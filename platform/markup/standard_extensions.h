#pragma once

#include "platform/markup/markup_extension_registry.h"

#include <QHash>

namespace markup {

// The extensions every XAML document may use: Binding, MultiBinding, RelativeSource, StaticResource,
// DynamicResource and TemplateBinding, under the names they are registered with.
QHash<QString, MarkupExtensionFactory> StandardExtensions();

} // namespace markup
