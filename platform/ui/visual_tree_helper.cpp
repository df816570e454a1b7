/*
 * Reads parent, child and ancestor relations straight off the live QWidget tree and keeps no state
 * of its own. Walk builds on GetChildren, while FindAncestor climbs parentWidget() and asks
 * FrameworkElement::From for the element of each widget it meets.
 */
#include "platform/ui/visual_tree_helper.h"

#include "platform/ui/framework_element.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace ui::VisualTreeHelper {

QWidget* GetParent(const QWidget* widget) {
    return widget ? widget->parentWidget() : nullptr;
}

std::vector<QWidget*> GetChildren(const QWidget* widget) {
    std::vector<QWidget*> result;
    if (!widget)
        return result;
    if (QLayout* layout = widget->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            // Spacers and nested layouts give a null widget() here; widgets held by a nested
            // layout are picked up by the second pass.
            if (QWidget* w = layout->itemAt(i)->widget(); w && w->parentWidget() == widget)
                result.push_back(w);
        }
    }
    for (QWidget* w : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Owned top-level windows are QObject children too, but they are not part of this widget's
        // content.
        if (!w->isWindow() && std::find(result.begin(), result.end(), w) == result.end())
            result.push_back(w);
    }
    return result;
}

bool Walk(QWidget* root, const std::function<bool(QWidget*)>& visit) {
    if (!root)
        return true;
    if (!visit(root))
        return false;
    for (QWidget* child : GetChildren(root)) {
        if (!Walk(child, visit))
            return false;
    }
    return true;
}

FrameworkElement* FindAncestor(const QWidget* widget, const QMetaObject* type) {
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w; w = w->parentWidget()) {
        FrameworkElement* e = FrameworkElement::From(w);
        if (e && (!type || w->metaObject()->inherits(type)))
            return e;
    }
    return nullptr;
}

} // namespace ui::VisualTreeHelper
