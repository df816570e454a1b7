/*
 * Places a finished drawing in an area and paints it. Paint draws the shapes in list order, so
 * later ones cover earlier ones, under the transform from Placement, which scales only drawings
 * marked to fit and moves the others to the area's corner.
 */
#include "controls/pictures/vector_drawing.h"

#include <QPainter>

#include <algorithm>

namespace KorvaneWpfControls {

// Spare space is split evenly between both sides. For content 100 x 50 in an area 200 x 200,
// Uniform scales by 2 and moves down 50, while UniformToFill scales by 4 and starts at -100,
// overhanging left and right. Empty content or an empty area gives the identity, which avoids a
// division by zero.
QTransform StretchTransform(const QSizeF& content, const QRectF& area, VectorDrawing::Stretch stretch) {
    QTransform t;
    if (content.width() <= 0 || content.height() <= 0 || area.isEmpty())
        return t;
    double sx = area.width() / content.width();
    double sy = area.height() / content.height();
    switch (stretch) {
    case VectorDrawing::Stretch::None:
        sx = sy = 1;
        break;
    case VectorDrawing::Stretch::Fill:
        break;
    case VectorDrawing::Stretch::Uniform:
        sx = sy = std::min(sx, sy);
        break;
    case VectorDrawing::Stretch::UniformToFill:
        sx = sy = std::max(sx, sy);
        break;
    }
    const double dx = area.left() + (area.width() - content.width() * sx) / 2;
    const double dy = area.top() + (area.height() - content.height() * sy) / 2;
    t.translate(dx, dy);
    t.scale(sx, sy);
    return t;
}

QTransform VectorDrawing::Placement(const QRectF& area) const {
    if (m_scalesToFit)
        return StretchTransform(m_size, area, m_stretch);
    QTransform t;
    t.translate(area.left(), area.top());
    return t;
}

void VectorDrawing::Paint(QPainter& painter, const QRectF& area, bool antialiased) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    // Combined with the painter's present transform, so the caller's own offset or scale stays in
    // force.
    painter.setTransform(Placement(area), true);
    for (const Shape& shape : m_shapes) {
        painter.setBrush(shape.fill);
        painter.setPen(shape.stroke);
        painter.drawPath(shape.path);
    }
    painter.restore();
}

} // namespace KorvaneWpfControls
