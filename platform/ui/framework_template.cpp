/*
 * Instantiation is delegated to the content; `triggers` are not read here, so the returned
 * instance carries none of them.
 */
#include "platform/ui/framework_template.h"

#include <QWidget>

namespace ui {

TemplateInstance FrameworkTemplate::Instantiate(FrameworkElement* templatedParent,
                                                const QVariant& dataContext) const {
    if (!content)
        return {};
    return content->Build(templatedParent, dataContext);
}

} // namespace ui
