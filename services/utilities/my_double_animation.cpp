#include "services/utilities/my_double_animation.h"
#include "platform/ui/framework_element.h"

#include <QEasingCurve>

#include <algorithm>

namespace WpfGuiHelpers {

namespace {

qreal Curve(qreal t) {
    return MyDoubleAnimation::AcceleratedProgress(t, MyDoubleAnimation::AccelerationRatio,
                                                  MyDoubleAnimation::DecelerationRatio);
}

void SetWidth(QWidget* widget, double width) {
    if (ui::FrameworkElement* element = ui::FrameworkElement::From(widget))
        element->SetValue(ui::FrameworkElement::WidthProperty, width);
}

} // namespace

MyDoubleAnimation::MyDoubleAnimation(ui::FrameworkElement& element, ui::FrameworkElement* widthAtEnd,
                                     double from, double to)
    : QVariantAnimation(element.Widget()), m_element(element.Widget()),
      m_widthAtEnd(widthAtEnd ? widthAtEnd->Widget() : nullptr) {
    setDuration(DurationMs);
    setStartValue(from);
    setEndValue(to);
    QEasingCurve curve;
    curve.setCustomType(&Curve);
    setEasingCurve(curve);
    connect(this, &QAbstractAnimation::finished, this, &MyDoubleAnimation::Complete);
}

void MyDoubleAnimation::Begin() {
    start(QAbstractAnimation::DeleteWhenStopped);
}

double MyDoubleAnimation::AcceleratedProgress(double t, double acceleration, double deceleration) {
    t = std::clamp(t, 0.0, 1.0);
    if (acceleration + deceleration <= 0 || acceleration + deceleration > 1)
        return t;
    // The top speed that covers the whole way in the time left after both ramps share it.
    const double topSpeed = 2.0 / (2.0 - acceleration - deceleration);
    if (t < acceleration)
        return topSpeed * t * t / (2.0 * acceleration);
    if (t <= 1.0 - deceleration)
        return topSpeed * (t - acceleration / 2.0);
    const double left = 1.0 - t;
    return 1.0 - topSpeed * left * left / (2.0 * deceleration);
}

void MyDoubleAnimation::updateCurrentValue(const QVariant& value) {
    SetWidth(m_element, value.toDouble());
}

void MyDoubleAnimation::Complete() {
    SetWidth(m_element, m_widthAtEnd ? double(m_widthAtEnd->width()) : 0.0);
}

} // namespace WpfGuiHelpers
