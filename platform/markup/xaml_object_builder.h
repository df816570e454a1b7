#pragma once

#include "platform/markup/xaml_load_context.h"
#include "platform/markup/xaml_node.h"

#include <memory>
#include <vector>

class QObject;

namespace ui {
class FrameworkElement;
class ResourceDictionary;
} // namespace ui

namespace markup {

// Turns a node tree into objects: registered types, resources, styles, templates and extension values.
// One builder serves one load or one template instantiation. Every failure is a XamlParseException with
// the position of the node; whatever the builder created by then is deleted again.
class XamlObjectBuilder {
public:
    // `templatedParent` is set while a control template is built; `outer` are the shared dictionaries the
    // template was defined in, asked for resources after the tree.
    XamlObjectBuilder(const XamlLoadContext& context, ui::FrameworkElement* templatedParent = nullptr,
                      std::vector<std::weak_ptr<const ui::ResourceDictionary>> outer = {});
    ~XamlObjectBuilder();
    XamlObjectBuilder(const XamlObjectBuilder&) = delete;
    XamlObjectBuilder& operator=(const XamlObjectBuilder&) = delete;

    // Creates the root object and everything below it.
    std::unique_ptr<QObject> BuildRoot(const XamlNode& node);
    // Applies the root element's attributes and content to an existing object of that type.
    void BuildInto(QObject& root, const XamlNode& node);
    // Builds a document whose root is a ResourceDictionary.
    std::shared_ptr<ui::ResourceDictionary> BuildDictionary(const XamlNode& node);

    // The names met while building.
    const XamlNameTable& Names() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace markup
