/*
 * Replays a stored node tree through a new XamlObjectBuilder for each instance, so instances share
 * the parsed nodes but no builder state. The result is filled in only after the last step that is
 * expected to throw, and a standard exception becomes a report plus an empty instance.
 */
#include "platform/markup/xaml_template_content.h"

#include "platform/markup/xaml_failure_report.h"
#include "platform/markup/xaml_object_builder.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/ui/framework_element.h"

#include <QWidget>

namespace markup {

XamlTemplateContent::XamlTemplateContent(XamlNodePtr root, XamlLoadContext context,
                                         std::vector<std::weak_ptr<const ui::ResourceDictionary>> outer)
    : m_root(std::move(root)), m_context(std::move(context)), m_outer(std::move(outer)) {}

ui::TemplateInstance XamlTemplateContent::Build(ui::FrameworkElement* templatedParent,
                                                const QVariant& dataContext) const {
    ui::TemplateInstance instance;
    if (!m_root)
        return instance;
    try {
        XamlObjectBuilder builder(m_context, templatedParent, m_outer);
        std::unique_ptr<QObject> root = builder.BuildRoot(*m_root);
        // The static_cast below relies on this check.
        if (!qobject_cast<QWidget*>(root.get()))
            throw XamlParseException(QStringLiteral("The root of a template must be an element"),
                                     m_root->pos.line, m_root->pos.column);
        if (dataContext.isValid()) {
            // The root only has to be a widget, so this lookup may give null, and the context is
            // then not set.
            if (auto* fe = ui::FrameworkElement::From(root.get()))
                fe->SetValue(ui::FrameworkElement::DataContextProperty, dataContext);
        }
        instance.parts = builder.Names();
        instance.root.reset(static_cast<QWidget*>(root.release()));
    } catch (const std::exception& e) {
        XamlFailureReport::Report(m_context.sourceName, QString::fromUtf8(e.what()));
        return {};
    }
    return instance;
}

} // namespace markup
