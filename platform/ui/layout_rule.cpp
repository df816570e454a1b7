#include "platform/ui/layout_rule.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui::LayoutRule {

namespace {

// Limits win over a requested size, and the minimum wins over the maximum.
double Limit(double length, double minimum, double maximum) {
    return std::max(minimum, std::min(length, maximum));
}

double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

struct Axis {
    double explicitLength;
    double minimum;
    double maximum;
    double content;
    double marginBefore;
    double marginAfter;
    int alignment; // 0 start, 1 center, 2 end, 3 stretch
};

double Length(const Axis& a) {
    const double wanted = std::isnan(a.explicitLength) ? a.content : a.explicitLength;
    return Finite(Limit(Finite(wanted), Finite(a.minimum), a.maximum));
}

// Start and length of the child along one axis within [start, start + available].
std::pair<double, double> Place(const Axis& a, double start, double available) {
    const double inner = std::max(0.0, available - a.marginBefore - a.marginAfter);
    double length = Length(a);
    if (std::isnan(a.explicitLength)) {
        if (a.alignment == 3)
            length = Finite(Limit(inner, Finite(a.minimum), a.maximum));
        else
            length = std::max(Finite(a.minimum), std::min(length, inner));
    }
    const double free = inner - length;
    double offset = 0;
    switch (a.alignment) {
    case 0:
        offset = 0;
        break;
    case 2:
        offset = free;
        break;
    default: // center, and stretch with a size of its own
        offset = free / 2;
        break;
    }
    return {start + a.marginBefore + offset, length};
}

Axis Horizontal(const LayoutInput& in) {
    return {in.width,       in.minWidth,     in.maxWidth,       in.content.width(),
            in.margin.left, in.margin.right, int(in.horizontal)};
}

Axis Vertical(const LayoutInput& in) {
    return {in.height,     in.minHeight,     in.maxHeight,    in.content.height(),
            in.margin.top, in.margin.bottom, int(in.vertical)};
}

} // namespace

QSizeF Desired(const LayoutInput& in) {
    if (in.visibility == Visibility::Collapsed)
        return {0, 0};
    const Axis h = Horizontal(in);
    const Axis v = Vertical(in);
    return {Length(h) + Finite(h.marginBefore + h.marginAfter),
            Length(v) + Finite(v.marginBefore + v.marginAfter)};
}

QRectF Arrange(const LayoutInput& in, const QRectF& slot) {
    if (in.visibility == Visibility::Collapsed)
        return {};
    const auto [x, w] = Place(Horizontal(in), slot.x(), slot.width());
    const auto [y, h] = Place(Vertical(in), slot.y(), slot.height());
    return {x, y, w, h};
}

LayoutInput InputOf(const QWidget* widget) {
    LayoutInput in;
    if (!widget)
        return in;
    // Qt's own limits of the widget (a fixed size) hold as well.
    auto limit = [](double v) { return v >= QWIDGETSIZE_MAX ? qInf() : v; };
    in.minWidth = widget->minimumWidth();
    in.minHeight = widget->minimumHeight();
    in.maxWidth = limit(widget->maximumWidth());
    in.maxHeight = limit(widget->maximumHeight());
    const FrameworkElement* e = FrameworkElement::From(widget);
    if (e) {
        in.width = e->GetValue(FrameworkElement::WidthProperty);
        in.height = e->GetValue(FrameworkElement::HeightProperty);
        in.minWidth = std::max(in.minWidth, e->GetValue(FrameworkElement::MinWidthProperty));
        in.minHeight = std::max(in.minHeight, e->GetValue(FrameworkElement::MinHeightProperty));
        in.maxWidth = std::min(in.maxWidth, e->GetValue(FrameworkElement::MaxWidthProperty));
        in.maxHeight = std::min(in.maxHeight, e->GetValue(FrameworkElement::MaxHeightProperty));
        in.margin = e->GetValue(FrameworkElement::MarginProperty);
        in.horizontal = e->GetValue(FrameworkElement::HorizontalAlignmentProperty);
        in.vertical = e->GetValue(FrameworkElement::VerticalAlignmentProperty);
        in.visibility = e->GetValue(FrameworkElement::VisibilityProperty);
    } else {
        in.visibility = widget->isHidden() ? Visibility::Collapsed : Visibility::Visible;
    }
    // The content's wish counts only along an axis without a size of its own. Asking for it is what costs
    // (a combo box measures every entry), so a control placed with both sizes never asks.
    if (std::isnan(in.width) || std::isnan(in.height)) {
        const QSize hint = widget->sizeHint().expandedTo(widget->minimumSizeHint()).expandedTo(QSize(0, 0));
        in.content = QSizeF(hint);
    }
    return in;
}

} // namespace ui::LayoutRule
