#pragma once

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

namespace markup {

struct XamlNode;
using XamlNodePtr = std::shared_ptr<const XamlNode>;
// Prefix to namespace URI, as declared on an element and its ancestors; shared between nodes that declare
// nothing new.
using XamlNamespaceScope = std::shared_ptr<const QHash<QString, QString>>;

// A position in the XAML text, one-based.
struct XamlPosition {
    qint64 line = 0;
    qint64 column = 0;
};

// One member of an object node: an attribute, a property element, or an argument of a markup extension.
// The value is either `text` or the nodes in `values` (a property element's content, or the extension that
// an attribute's text names).
struct XamlMember {
    QString owner;   // "Grid" in "Grid.Row"; empty for a plain name
    QString ownerNs; // the namespace that `owner` is looked up in
    QString name;    // "Row"; empty for a positional argument of a markup extension
    QString text;
    bool isText = true; // false when `values` hold the value
    std::vector<XamlNodePtr> values;
    XamlPosition pos;
};

// A parsed element, markup extension or text. The tree is immutable once read, so templates keep it and
// build from it as often as they are instantiated.
struct XamlNode {
    enum class Kind { Object, Text };
    Kind kind = Kind::Object;
    QString ns;       // namespace URI of the type
    QString typeName; // local name of the type, or of the extension as written
    QString text;     // Kind::Text
    bool braceSyntax = false;
    std::vector<XamlMember> members; // document order
    std::vector<XamlNodePtr> content;
    XamlNamespaceScope scope;
    XamlPosition pos;
    // Directives of the language namespace.
    QString key;
    QString name;
    QString uid;
    QString className;
    bool hasKey = false;
};

} // namespace markup
