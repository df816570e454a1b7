#pragma once

#include "platform/export.h"
#include "platform/markup/xaml_load_context.h"
#include "platform/markup/xaml_node.h"
#include "platform/ui/framework_template.h"

#include <memory>
#include <vector>

namespace ui {
class ResourceDictionary;
}

namespace markup {

// The body of a control or data template as read from XAML: the node tree, parsed once, built anew for
// each instance. Named elements of the tree become the instance's parts; {TemplateBinding} links them to
// the templated control.
class PLATFORM_EXPORT XamlTemplateContent : public ui::TemplateContent {
public:
    XamlTemplateContent(XamlNodePtr root, XamlLoadContext context,
                        std::vector<std::weak_ptr<const ui::ResourceDictionary>> outer);

    // Builds one instance. A failure (a resource that has gone, a value a control refuses) is reported
    // through the reader's failure hook and gives an empty instance: templates are built from event
    // handlers, where an exception must not go.
    ui::TemplateInstance Build(ui::FrameworkElement* templatedParent,
                               const QVariant& dataContext) const override;

    // The parsed tree, for the writer.
    const XamlNodePtr& Root() const { return m_root; }

private:
    XamlNodePtr m_root;
    XamlLoadContext m_context;
    std::vector<std::weak_ptr<const ui::ResourceDictionary>> m_outer;
};

} // namespace markup
