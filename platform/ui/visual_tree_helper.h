#pragma once

#include "platform/export.h"

#include <functional>
#include <vector>

class QMetaObject;
class QWidget;

namespace ui {

class FrameworkElement;

// Walks the widget tree, template parts included, in layout order where a layout gives one.
namespace VisualTreeHelper {
PLATFORM_EXPORT QWidget* GetParent(const QWidget* widget);
// Direct child widgets, in the order their layout holds them, then the rest in creation order.
PLATFORM_EXPORT std::vector<QWidget*> GetChildren(const QWidget* widget);
// Visits `root` and every widget below it, depth first; `visit` returns false to stop.
PLATFORM_EXPORT bool Walk(QWidget* root, const std::function<bool(QWidget*)>& visit);
// The nearest element among `widget`'s ancestors (not itself) of type `type`, or any element when null.
PLATFORM_EXPORT FrameworkElement* FindAncestor(const QWidget* widget, const QMetaObject* type = nullptr);
} // namespace VisualTreeHelper

} // namespace ui
