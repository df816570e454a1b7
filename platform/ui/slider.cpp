/*
 * Adds ticks, snapping and templating to RangeBase. A user's move passes through AdjustUserValue,
 * which may snap it, before RangeBase coerces it; a value set through the property is coerced but
 * not snapped. SyncTicks carries the tick settings over to the native slider's integer scale. Once
 * a template root is attached, m_templated turns off native painting and mouse handling, and the
 * size hints come from the layout.
 */
#include "platform/ui/slider.h"

#include "platform/runtime/type_registry.h"

#include <QLayout>
#include <QMouseEvent>

#include <cmath>

namespace ui {

namespace {

constexpr int DefaultDelayMs = 500;
constexpr int DefaultIntervalMs = 33;

// The initialiser registers the type during static initialisation, without anyone calling it; the
// bool exists only to run it.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<Slider>(QString(), QStringLiteral("Slider"));
    return true;
}();

} // namespace

const Property<double> Slider::TickFrequencyProperty{"TickFrequency", &Slider::staticMetaObject, 1.0};
const Property<Slider::TickPlacement> Slider::TickPlacementProperty{
    "TickPlacement", &Slider::staticMetaObject, TickPlacement::None};
const Property<QList<double>> Slider::TicksProperty{"Ticks", &Slider::staticMetaObject, QList<double>()};
const Property<bool> Slider::IsSnapToTickEnabledProperty{"IsSnapToTickEnabled", &Slider::staticMetaObject,
                                                         false};
const Property<bool> Slider::IsDirectionReversedProperty{"IsDirectionReversed", &Slider::staticMetaObject,
                                                         false};
const Property<bool> Slider::IsMoveToPointEnabledProperty{"IsMoveToPointEnabled", &Slider::staticMetaObject,
                                                          false};
const Property<bool> Slider::IsSelectionRangeEnabledProperty{"IsSelectionRangeEnabled",
                                                             &Slider::staticMetaObject, false};
const Property<double> Slider::SelectionStartProperty{"SelectionStart", &Slider::staticMetaObject, 0.0};
const Property<double> Slider::SelectionEndProperty{"SelectionEnd", &Slider::staticMetaObject, 0.0};
const Property<int> Slider::DelayProperty{"Delay", &Slider::staticMetaObject, DefaultDelayMs};
const Property<int> Slider::IntervalProperty{"Interval", &Slider::staticMetaObject, DefaultIntervalMs};

Slider::Slider(QWidget* parent) : QSlider(parent), RangeBase(this) {
    (void)g_registered;
    // Applies the default tick settings here, because virtual calls made while RangeBase is being
    // constructed do not reach this class.
    SyncTicks();
}

double Slider::NearestTick(double value, double lo, double hi, double frequency, const QList<double>& ticks) {
    if (!std::isfinite(value))
        return value;
    double best = value;
    double bestDistance = INFINITY;
    const auto consider = [&](double tick) {
        if (!std::isfinite(tick))
            return;
        const double distance = std::abs(tick - value);
        // The strict comparison keeps the first of two equally near ticks: with ticks 2 and 4, a
        // value of 3 goes to 2.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = tick;
        }
    };
    if (!ticks.isEmpty()) {
        for (double tick : ticks)
            consider(tick);
    } else if (frequency > 0.0 && std::isfinite(frequency)) {
        // Ticks are counted from lo, not from zero: with lo 1 and frequency 2, 4.5 rounds to 2
        // steps and gives 5.
        const double steps = std::round((value - lo) / frequency);
        consider(lo + steps * frequency);
    } else {
        // Going on to the limits here would pull every value to an end: 3 on 0 to 10 would become
        // 0.
        return value;
    }
    // The limits count even off the grid: on 0 to 10 with frequency 3, 9.6 finds tick 9 at 0.6 but
    // hi at 0.4, so 10 wins.
    consider(lo);
    consider(hi);
    return best;
}

double Slider::AdjustUserValue(double value) const {
    if (!GetValue(IsSnapToTickEnabledProperty))
        return value;
    return NearestTick(value, Minimum(), Maximum(), GetValue(TickFrequencyProperty), GetValue(TicksProperty));
}

QSize Slider::sizeHint() const {
    // The layout is tested as well, since a templated slider without one must fall back to the
    // native hint.
    if (m_templated && layout())
        return layout()->sizeHint();
    return QSlider::sizeHint();
}

QSize Slider::minimumSizeHint() const {
    if (m_templated && layout())
        return layout()->minimumSize();
    return QSlider::minimumSizeHint();
}

void Slider::AttachTemplateRoot(std::unique_ptr<QWidget> root) {
    // Set before the base call, so that size hints asked for during the attachment already follow
    // the template.
    m_templated = true;
    FrameworkElement::AttachTemplateRoot(std::move(root));
    updateGeometry();
    update();
}

void Slider::OnPropertyChanged(const PropertyChange& change) {
    // RangeBase goes first, so the value is already within the new limits when the ticks are
    // recomputed.
    RangeBase::OnPropertyChanged(change);
    const DependencyProperty& p = change.property;
    if (&p == &TickFrequencyProperty || &p == &TickPlacementProperty || &p == &MinimumProperty ||
        &p == &MaximumProperty)
        SyncTicks();
    else if (&p == &IsDirectionReversedProperty)
        setInvertedAppearance(change.newValue.toBool());
}

void Slider::SyncTicks() {
    // The entries follow the order of TickPlacement, so the two must change together. The modulo
    // below keeps an index from any other number inside the table.
    static constexpr QSlider::TickPosition Positions[] = {QSlider::NoTicks, QSlider::TicksAbove,
                                                          QSlider::TicksBelow, QSlider::TicksBothSides};
    setTickPosition(Positions[std::size_t(GetValue(TickPlacementProperty)) % std::size(Positions)]);
    const double span = Maximum() - Minimum();
    const double frequency = GetValue(TickFrequencyProperty);
    // Frequency 1 on 0 to 10 is an interval of 1000 positions, and a tiny one is raised to 1. With
    // 0, Qt picks the interval itself from its single and page steps.
    setTickInterval(span > 0.0 && frequency > 0.0
                        ? std::max(1, int(std::lround(frequency / span * NativeResolution)))
                        : 0);
}

void Slider::paintEvent(QPaintEvent* event) {
    // The template's widgets draw themselves; the native groove and handle would otherwise show
    // behind them.
    if (!m_templated)
        QSlider::paintEvent(event);
}

// A templated slider's parts take the mouse, so the Qt control's own handling is passed over on
// purpose.
// NOLINTBEGIN(bugprone-parent-virtual-call)
void Slider::mousePressEvent(QMouseEvent* event) {
    // QWidget's handler ignores the event, so a press that no template part accepted goes on to
    // the parent widget.
    if (m_templated)
        QWidget::mousePressEvent(event);
    else
        QSlider::mousePressEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    if (m_templated)
        QWidget::mouseMoveEvent(event);
    else
        QSlider::mouseMoveEvent(event);
}

void Slider::mouseReleaseEvent(QMouseEvent* event) {
    if (m_templated)
        QWidget::mouseReleaseEvent(event);
    else
        QSlider::mouseReleaseEvent(event);
}
// NOLINTEND(bugprone-parent-virtual-call)

} // namespace ui
