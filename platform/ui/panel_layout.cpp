#include "platform/ui/panel_layout.h"

#include "platform/ui/layout_rule.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// No widget is larger than QWIDGETSIZE_MAX, nor placed further out: within that bound a rectangle's far
// corner stays representable, whatever sizes and offsets the properties hold.
constexpr double Farthest = QWIDGETSIZE_MAX;

int Pixels(double v) {
    return std::isfinite(v) ? int(std::clamp(std::ceil(v - 1e-6), -Farthest, Farthest)) : 0;
}

int Coordinate(double v) {
    return std::isfinite(v) ? int(std::clamp(std::round(v), -Farthest, Farthest)) : 0;
}
} // namespace

PanelLayout::PanelLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

PanelLayout::~PanelLayout() {
    for (QLayoutItem* item : m_items)
        delete item;
}

std::vector<QWidget*> PanelLayout::Widgets() const {
    std::vector<QWidget*> widgets;
    widgets.reserve(m_items.size());
    for (QLayoutItem* item : m_items) {
        if (QWidget* w = item->widget())
            widgets.push_back(w);
    }
    return widgets;
}

void PanelLayout::SetPadding(const Thickness& padding) {
    m_padding = padding;
    invalidate();
}

void PanelLayout::addItem(QLayoutItem* item) {
    m_items.push_back(item);
    invalidate();
}

QLayoutItem* PanelLayout::itemAt(int index) const {
    return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)] : nullptr;
}

QLayoutItem* PanelLayout::takeAt(int index) {
    if (index < 0 || index >= int(m_items.size()))
        return nullptr;
    QLayoutItem* item = m_items[size_t(index)];
    m_items.erase(m_items.begin() + index);
    invalidate();
    return item;
}

int PanelLayout::count() const {
    return int(m_items.size());
}

QSize PanelLayout::sizeHint() const {
    const QSizeF inner = Measure();
    const QMargins m = contentsMargins();
    return {Pixels(inner.width() + m_padding.left + m_padding.right) + m.left() + m.right(),
            Pixels(inner.height() + m_padding.top + m_padding.bottom) + m.top() + m.bottom()};
}

QSize PanelLayout::minimumSize() const {
    return {0, 0};
}

void PanelLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRectF area =
        QRectF(contentsRect()).adjusted(m_padding.left, m_padding.top, -m_padding.right, -m_padding.bottom);
    Arrange(area.isValid() ? area : QRectF(area.topLeft(), QSizeF(0, 0)));
}

void PanelLayout::Place(QWidget* widget, const QRectF& slot) {
    const QRectF r = LayoutRule::Arrange(LayoutRule::InputOf(widget), slot);
    widget->setGeometry(QRect(Coordinate(r.x()), Coordinate(r.y()), Pixels(r.width()), Pixels(r.height())));
}

QSizeF PanelLayout::DesiredOf(const QWidget* widget) {
    return LayoutRule::Desired(LayoutRule::InputOf(widget));
}

} // namespace ui
