/*
 * Paints a background and a frame around one child, which a content presenter holds. AddChild
 * narrows its argument to a widget and goes through SetChild, so both routes meet the same
 * one-child check. Border thickness and padding reach the presenter as one combined inset, while
 * painting reads the properties afresh each time.
 */
#include "platform/ui/border.h"

#include "platform/runtime/exceptions.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

const Property<QColor> Border::BackgroundProperty{"Background", &Border::staticMetaObject, QColor()};
const Property<QColor> Border::BorderBrushProperty{"BorderBrush", &Border::staticMetaObject, QColor()};
const Property<Thickness> Border::BorderThicknessProperty{"BorderThickness", &Border::staticMetaObject,
                                                          Thickness(), PropertyOption::AffectsLayout};
const Property<Thickness> Border::PaddingProperty{"Padding", &Border::staticMetaObject, Thickness(),
                                                  PropertyOption::AffectsLayout};
const Property<double> Border::CornerRadiusProperty{"CornerRadius", &Border::staticMetaObject, 0.0};

Border::Border(QWidget* parent) : QWidget(parent), FrameworkElement(this), m_presenter(this, this) {}

void Border::SetChild(QWidget* child) {
    // Null gets past this check even when a child is present; only a second real child throws.
    if (Child() && child)
        throw runtime::InvalidOperationException(QStringLiteral("A border takes one child only."));
    m_presenter.Present(QVariant::fromValue<QObject*>(child));
}

void Border::AddChild(QObject* child) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget)
        throw runtime::InvalidOperationException(QStringLiteral("A border's child must be an element."));
    SetChild(widget);
}

void Border::AddText(const QString& text) {
    throw runtime::InvalidOperationException(QStringLiteral("A border cannot take the text '%1'.").arg(text));
}

void Border::paintEvent(QPaintEvent*) {
    const QColor background = GetValue(BackgroundProperty);
    const QColor line = GetValue(BorderBrushProperty);
    const Thickness t = GetValue(BorderThicknessProperty);
    const double radius = GetValue(CornerRadiusProperty);
    if (!background.isValid() && !line.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, radius > 0);
    QPainterPath outer;
    outer.addRoundedRect(QRectF(rect()), radius, radius);
    const QRectF innerRect = QRectF(rect()).adjusted(t.left, t.top, -t.right, -t.bottom);
    QPainterPath inner;
    // The inner radii shrink by the left and top thickness: radius 8 with left 2 and top 3 gives 6
    // by 5. A line thicker than the radius would go negative, so it is held at 0 and the inner
    // corner is square.
    inner.addRoundedRect(innerRect, std::max(0.0, radius - t.left), std::max(0.0, radius - t.top));
    if (line.isValid())
        painter.fillPath(outer.subtracted(inner), line);
    // With a line, the background stays inside it and does not show through a translucent line
    // colour; without one it covers the whole widget, thickness included.
    if (background.isValid())
        painter.fillPath(line.isValid() ? inner : outer, background);
}

void Border::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    if (&change.property == &BorderThicknessProperty || &change.property == &PaddingProperty) {
        const Thickness t = GetValue(BorderThicknessProperty);
        const Thickness p = GetValue(PaddingProperty);
        // The presenter takes a single inset, so a change to either property sends the sum of
        // both: thickness 1 and padding 4 give 5.
        m_presenter.SetPadding(
            Thickness(t.left + p.left, t.top + p.top, t.right + p.right, t.bottom + p.bottom));
    }
    update();
}

} // namespace ui
