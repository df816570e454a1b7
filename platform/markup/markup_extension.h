#pragma once

#include "platform/export.h"

#include <QString>
#include <QVariant>

#include <functional>

class QMetaObject;
class QObject;

namespace ui {
class DependencyProperty;
class FrameworkElement;
} // namespace ui

namespace markup {

// What a markup extension sees when it provides its value.
struct MarkupContext {
    QObject* targetObject = nullptr;                        // null inside another extension or a resource
    const ui::DependencyProperty* targetProperty = nullptr; // null for Qt properties and arguments
    QString targetMember;                                   // the member's name as written
    ui::FrameworkElement* templatedParent = nullptr;        // set while a control template is built
    // Looks a resource key up from the element being built outwards; invalid when absent.
    std::function<QVariant(const QString& key)> findResource;
    // Resolves "Button" or "local:MyControl" to a registered type; throws XamlParseException.
    std::function<const QMetaObject*(const QString& typeName)> resolveType;
};

// Marks a value that the extension has already put in place (a template binding installs its expression
// itself); the reader then sets nothing.
struct AppliedByExtension {};

// A markup extension: "{Name positional, Member=value}" or <Name Member="value"/>. Argument values are
// QStrings for text and the built values for nested extensions and elements. The reader creates one
// instance per use, sets the arguments, then asks for the value. Failures throw runtime::Exception; the
// reader adds the position.
class PLATFORM_EXPORT MarkupExtension {
public:
    virtual ~MarkupExtension() = default;
    // A positional argument (the constructor form); false when the extension takes none at `index`.
    virtual bool SetPositional(int index, const QVariant& value) {
        (void)index, (void)value;
        return false;
    }
    // A named argument or property element; false when the extension has no such member.
    virtual bool SetMember(const QString& name, const QVariant& value) = 0;
    // Content of the element syntax (the bindings inside a MultiBinding); false when not accepted.
    virtual bool AddChild(const QVariant& value) {
        (void)value;
        return false;
    }
    virtual QVariant ProvideValue(const MarkupContext& context) = 0;
};

} // namespace markup

Q_DECLARE_METATYPE(markup::AppliedByExtension)
