#pragma once

#include "platform/export.h"

#include <QString>

#include <functional>

class QObject;

namespace ui {
class DependencyProperty;
}

namespace markup {

// Writes an element tree as XAML that XamlReader reads back to the same local values. Each element's start
// tag, with all its attributes, stands on one line of its own (the export's clean-up works line by line);
// the framework's controls are in the default namespace, the standard elements under the prefix "av".
// Written are the locally set dependency properties, attached ones as Owner.Name, bindings as {Binding},
// styles as property elements, then the content and the logical children. Numbers are invariant.
class PLATFORM_EXPORT XamlWriter {
public:
    // Whether a locally set property of an object is written; lets a caller honour what a class declares
    // as not to be written (the classes' ShouldSerializeProperty).
    using PropertyFilter = std::function<bool(const QObject& object, const ui::DependencyProperty& property)>;

    static QString Save(const QObject* root);
    // As Save, leaving out the properties the filter refuses.
    static QString Save(const QObject* root, const PropertyFilter& filter);

    // Attribute and text escaping as the writer does it: attributes escape quotes and line breaks, text keeps
    // its quotes (the localisation markers rely on them).
    static QString EscapeAttribute(const QString& text);
    static QString EscapeText(const QString& text);
};

} // namespace markup
