#pragma once

#include "platform/markup/xaml_node.h"

#include <QString>

namespace markup {

// Reads the brace syntax of markup extensions, "{Binding Path=A, Mode=TwoWay, Converter={StaticResource c}}",
// into the same node shape as the element syntax <Binding Path="A"/>: named arguments become members,
// positional ones members without a name. Values may be quoted ('a, b'), escaped with a backslash, or
// nested extensions. Throws XamlParseException.
class MarkupExtensionParser {
public:
    // The nesting of extensions inside one attribute is bounded like the nesting of elements.
    static constexpr int MaxNesting = 64;

    // `text` starts with '{'. `pos` is where the attribute is, `scope` resolves the type's prefix.
    static XamlNodePtr Parse(QStringView text, XamlPosition pos, const XamlNamespaceScope& scope);

    // Whether attribute text names an extension: it starts with '{' but not with the "{}" escape.
    static bool IsExtension(QStringView text);
    // Attribute text with the "{}" escape removed.
    static QString Unescape(QStringView text);
};

} // namespace markup
