#pragma once

#include "platform/export.h"
#include "platform/markup/xaml_load_context.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QObject;

namespace ui {
class ResourceDictionary;
}

namespace markup {

// Reads XAML into objects. Only registered types are created; a document type declaration, nesting deeper
// than 256 elements, malformed XML, an unknown type, member or value all throw XamlParseException with the
// line and column. A failed load deletes every object it created and shows nothing.
class PLATFORM_EXPORT XamlReader {
public:
    // Creates the root object and its tree; the caller owns the result. `names`, when given, receives the
    // elements named with x:Name or Name.
    static QObject* Load(const QByteArray& xaml, const XamlLoadContext& context = {},
                         XamlNameTable* names = nullptr);
    static QObject* Load(const QString& xaml, const XamlLoadContext& context = {},
                         XamlNameTable* names = nullptr);

    // Loads into an existing object, as a compiled class's InitializeComponent does with its own XAML: the
    // root element's type must be the instance's type or a base of it; its attributes and content are
    // applied to `root`. Returns the names.
    static XamlNameTable LoadInto(QObject& root, const QByteArray& xaml, const XamlLoadContext& context = {});

    // Reads a document whose root element is a ResourceDictionary (style and template files).
    static std::shared_ptr<ui::ResourceDictionary>
    LoadResourceDictionary(const QByteArray& xaml, const XamlLoadContext& context = {});
};

} // namespace markup
