#pragma once

#include "platform/markup/xaml_node.h"

#include <QString>

namespace markup {

// Reads XAML text into a node tree, checking only the XML and the reader's own syntax; types are resolved
// later, when objects are built. Refuses any document type declaration, bounds the nesting of elements,
// and throws XamlParseException with the position of the first fault.
class XamlNodeReader {
public:
    // Deeper input fails at once instead of exhausting the stack of the builder.
    static constexpr int MaxDepth = 256;

    static XamlNodePtr Read(const QByteArray& xaml);
    static XamlNodePtr Read(const QString& xaml);
};

} // namespace markup
