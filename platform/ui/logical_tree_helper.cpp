#include "platform/ui/logical_tree_helper.h"

#include "platform/ui/framework_element.h"

#include <QWidget>

namespace ui::LogicalTreeHelper {

FrameworkElement* GetParent(const FrameworkElement& element) {
    if (FrameworkElement* p = element.LogicalParent())
        return p;
    for (QWidget* w = element.Widget()->parentWidget(); w; w = w->parentWidget()) {
        if (FrameworkElement* e = FrameworkElement::From(w))
            return e;
    }
    return nullptr;
}

FrameworkElement* FindLogicalNode(FrameworkElement& root, QStringView name) {
    if (root.Name() == name)
        return &root;
    return root.FindName(name);
}

} // namespace ui::LogicalTreeHelper
