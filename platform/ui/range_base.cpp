/*
 * Keeps a double value within its limits and mirrors it onto a native bar that counts in integers.
 * A user action reaches OnNativeAction, which works out a target and hands it to SetValueByUser;
 * the property change comes back through OnPropertyChanged, which moves the bar and tells the
 * listeners. PositionOf and ValueAt convert between the two scales. While m_syncing is set,
 * SyncNative and OnNativeAction return at once, so the bar's own updates are not taken for user
 * moves.
 */
#include "platform/ui/range_base.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double DefaultMaximum = 1.0;
constexpr double DefaultSmallChange = 0.1;
constexpr double DefaultLargeChange = 1.0;

// A plain callback has no `this`, so the cast finds the range and lets its virtual CoerceValue
// decide. An object that is no RangeBase keeps the value as given.
QVariant CoerceThroughOwner(DependencyObject& object, const QVariant& value) {
    auto* range = dynamic_cast<RangeBase*>(&object);
    if (!range)
        return value;
    return QVariant(range->CoercedValueOf(value.toDouble()));
}

// A limit or step that is not finite keeps the property's default.
QVariant FiniteOr(const QVariant& value, double fallback) {
    const double v = value.toDouble();
    return QVariant(std::isfinite(v) ? v : fallback);
}

} // namespace

// The limits are checked only for being finite, not against each other, so they can be set in
// either order; ClampValue copes with a maximum below the minimum.
const Property<double> RangeBase::MinimumProperty{
    "Minimum", &QAbstractSlider::staticMetaObject,
    0.0,       PropertyOption::None,
    {},        [](DependencyObject&, const QVariant& v) { return FiniteOr(v, 0.0); }};
const Property<double> RangeBase::MaximumProperty{
    "Maximum",
    &QAbstractSlider::staticMetaObject,
    DefaultMaximum,
    PropertyOption::None,
    {},
    [](DependencyObject&, const QVariant& v) { return FiniteOr(v, DefaultMaximum); }};
const Property<double> RangeBase::ValueProperty{"Value", &QAbstractSlider::staticMetaObject,
                                                0.0,     PropertyOption::BindsTwoWayByDefault,
                                                {},      &CoerceThroughOwner};
const Property<double> RangeBase::SmallChangeProperty{
    "SmallChange",
    &QAbstractSlider::staticMetaObject,
    DefaultSmallChange,
    PropertyOption::None,
    {},
    [](DependencyObject&, const QVariant& v) { return FiniteOr(v, DefaultSmallChange); }};
const Property<double> RangeBase::LargeChangeProperty{
    "LargeChange",
    &QAbstractSlider::staticMetaObject,
    DefaultLargeChange,
    PropertyOption::None,
    {},
    [](DependencyObject&, const QVariant& v) { return FiniteOr(v, DefaultLargeChange); }};
const Property<Qt::Orientation> RangeBase::OrientationProperty{
    "Orientation", &QAbstractSlider::staticMetaObject, Qt::Horizontal};

RangeBase::RangeBase(QAbstractSlider* self) : FrameworkElement(self), m_native(self) {
    // This must come before SyncNative: Qt clamps setValue to the current range, which ends at 99
    // by default.
    m_native->setRange(0, NativeResolution);
    m_native->setOrientation(Qt::Horizontal);
    QObject::connect(m_native, &QAbstractSlider::actionTriggered, m_native,
                     [this](int action) { OnNativeAction(action); });
    SyncNative();
}

RangeBase::~RangeBase() = default;

double RangeBase::ClampValue(double value, double lo, double hi) {
    // lo is repaired first because hi falls back to it, and std::clamp requires lo <= hi. With lo
    // 5 and hi 2, hi becomes 5 and the result is 5.
    if (!std::isfinite(lo))
        lo = 0.0;
    if (!std::isfinite(hi) || hi < lo)
        hi = lo;
    // NaN compares false with everything and would pass through std::clamp, so it needs its own
    // test. Infinities are clamped to the limit on their side.
    if (std::isnan(value))
        return lo;
    return std::clamp(value, lo, hi);
}

int RangeBase::PositionOf(double value, double lo, double hi) {
    const double span = hi - lo;
    // Written as a negation so that a NaN span is caught too. An empty range gives 0 instead of a
    // division by zero.
    if (!(span > 0.0) || !std::isfinite(span))
        return 0;
    // For example, 20 on 0 to 50 has the ratio 0.4 and lands on position 4000.
    const double ratio = (ClampValue(value, lo, hi) - lo) / span;
    return int(std::lround(ratio * NativeResolution));
}

double RangeBase::ValueAt(int position, double lo, double hi) {
    const double span = hi - lo;
    if (!(span > 0.0) || !std::isfinite(span))
        return ClampValue(lo, lo, hi);
    const int p = std::clamp(position, 0, NativeResolution);
    // Position 2500 on -1 to 1 gives -1 + 2 * 0.25 = -0.5.
    return lo + span * (double(p) / NativeResolution);
}

double RangeBase::CoerceValue(double value) const {
    return ClampValue(value, Minimum(), Maximum());
}

void RangeBase::SetValueByUser(double value) {
    // Adjusting comes before coercing, so a tick outside the limits is still brought back inside.
    SetCurrentValue(ValueProperty, CoerceValue(AdjustUserValue(value)));
    // Needed even when the value stays as it was, for instance after a step past Maximum, because
    // the bar may have moved.
    SyncNative();
    UserMoved.Raise();
}

void RangeBase::Recoerce() {
    const double value = Value();
    const double coerced = CoerceValue(value);
    if (coerced != value)
        SetCurrentValue(ValueProperty, coerced);
}

void RangeBase::SyncNative() {
    if (m_syncing)
        return;
    m_syncing = true;
    const double lo = Minimum();
    const double hi = Maximum();
    const double span = hi - lo;
    const auto steps = [&](double change) {
        if (!(span > 0.0))
            return 1;
        // A change of 0.1 on a span of 1 is 1000 positions; one of 0.00001 rounds to 0 and is
        // raised to 1, so the native step is never zero.
        return std::max(1, int(std::lround(change / span * NativeResolution)));
    };
    m_native->setSingleStep(steps(GetValue(SmallChangeProperty)));
    m_native->setPageStep(steps(GetValue(LargeChangeProperty)));
    m_native->setOrientation(GetValue(OrientationProperty));
    m_native->setValue(PositionOf(Value(), lo, hi));
    m_syncing = false;
}

void RangeBase::OnNativeAction(int action) {
    if (m_syncing)
        return;
    const double value = Value();
    double target = value;
    switch (QAbstractSlider::SliderAction(action)) {
    case QAbstractSlider::SliderSingleStepAdd:
        target = value + GetValue(SmallChangeProperty);
        break;
    case QAbstractSlider::SliderSingleStepSub:
        target = value - GetValue(SmallChangeProperty);
        break;
    case QAbstractSlider::SliderPageStepAdd:
        target = value + GetValue(LargeChangeProperty);
        break;
    case QAbstractSlider::SliderPageStepSub:
        target = value - GetValue(LargeChangeProperty);
        break;
    case QAbstractSlider::SliderToMinimum:
        target = Minimum();
        break;
    case QAbstractSlider::SliderToMaximum:
        target = Maximum();
        break;
    case QAbstractSlider::SliderMove:
        // Qt emits actionTriggered with sliderPosition already moved but value not yet updated, so
        // the new spot is read from sliderPosition.
        target = ValueAt(m_native->sliderPosition(), Minimum(), Maximum());
        break;
    case QAbstractSlider::SliderNoAction:
        return;
    }
    SetValueByUser(target);
    // The native bar would otherwise apply its own integer step after this signal.
    m_native->setSliderPosition(PositionOf(Value(), Minimum(), Maximum()));
}

void RangeBase::OnPropertyChanged(const PropertyChange& change) {
    FrameworkElement::OnPropertyChanged(change);
    const DependencyProperty& p = change.property;
    if (&p == &ValueProperty) {
        // The bar moves first, so ValueChanged handlers find it in step with the value.
        SyncNative();
        ValueChanged.Raise(change.oldValue.toDouble(), change.newValue.toDouble());
    } else if (&p == &MinimumProperty || &p == &MaximumProperty) {
        // Coercing first lets the position be computed from a value inside the new limits. The
        // sync is needed even if the value stands: 5 moves from position 5000 to 2500 when the
        // range 0 to 10 grows to 0 to 20.
        Recoerce();
        SyncNative();
    } else if (&p == &SmallChangeProperty || &p == &LargeChangeProperty || &p == &OrientationProperty) {
        SyncNative();
    }
}

} // namespace ui
