#pragma once

#include "platform/export.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/thickness.h"

#include <QRectF>
#include <QSizeF>

class QWidget;

namespace ui {

// What the panels know of one child along both axes: the element's layout properties and the size its
// content asks for. Plain Qt widgets read as automatic size, no limits, no margin and stretch.
struct LayoutInput {
    double width = qQNaN(); // NaN: automatic
    double height = qQNaN();
    double minWidth = 0;
    double minHeight = 0;
    double maxWidth = qInf();
    double maxHeight = qInf();
    Thickness margin;
    HorizontalAlignment horizontal = HorizontalAlignment::Stretch;
    VerticalAlignment vertical = VerticalAlignment::Stretch;
    Visibility visibility = Visibility::Visible;
    QSizeF content; // what the content asks for (the widget's size hint)
};

// The one sizing and placing rule every panel shares.
namespace LayoutRule {

// The space the child asks of its panel, margin included. Collapsed children ask for nothing; hidden ones
// keep their space.
PLATFORM_EXPORT QSizeF Desired(const LayoutInput& in);

// The child's own rectangle inside the panel's `slot` (margin taken off, size limited, aligned). An
// automatic size stretches only with Stretch alignment; a fixed size larger than the slot keeps its size.
PLATFORM_EXPORT QRectF Arrange(const LayoutInput& in, const QRectF& slot);

// Reads the input of a widget: its element's properties when it is one, defaults otherwise.
PLATFORM_EXPORT LayoutInput InputOf(const QWidget* widget);

} // namespace LayoutRule

} // namespace ui
