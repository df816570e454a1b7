#pragma once

#include "platform/ui/framework_element.h"

#include <QAbstractSlider>

namespace ui {

// The element part shared by the scroll bar and the slider: a double value between a minimum and a
// maximum, with small and large steps. The native bar shows the value on a fine integer scale; every move
// the user makes is computed in doubles, so steps of 0.1 stay exact. Its properties belong to
// QAbstractSlider, so every bar finds them by name.
class PLATFORM_EXPORT RangeBase : public FrameworkElement {
public:
    static const Property<double> MinimumProperty;
    static const Property<double> MaximumProperty;
    // Coerced into the limits (CoerceValue); a non-finite value never stands.
    static const Property<double> ValueProperty;
    static const Property<double> SmallChangeProperty;
    static const Property<double> LargeChangeProperty;
    static const Property<Qt::Orientation> OrientationProperty;

    // Positions of the native bar between the minimum and the maximum.
    static constexpr int NativeResolution = 10000;

    explicit RangeBase(QAbstractSlider* self);
    ~RangeBase() override;

    double Minimum() const { return GetValue(MinimumProperty); }
    double Maximum() const { return GetValue(MaximumProperty); }
    double Value() const { return GetValue(ValueProperty); }

    // `value` within [lo, hi]; a maximum below the minimum counts as the minimum, a non-finite value (or
    // limit) gives the lower limit, or 0 without a finite one.
    static double ClampValue(double value, double lo, double hi);
    // The native position of `value` on [0, NativeResolution], and back.
    static int PositionOf(double value, double lo, double hi);
    static double ValueAt(int position, double lo, double hi);

    // The value the property takes for `value` now.
    double CoercedValueOf(double value) const { return CoerceValue(value); }

    // Sets the value as the user would: adjusted (snapped), coerced, kept as a current value; raises
    // UserMoved.
    void SetValueByUser(double value);

    // Raised after every change of Value (old, new), whoever made it.
    Event<double, double> ValueChanged;
    // Raised after the user moved the value with the pointer or a key.
    Event<> UserMoved;

protected:
    // The value the property takes for `value`; the default keeps it within Minimum and Maximum.
    virtual double CoerceValue(double value) const;
    // A value the user moved to, before it is coerced; the slider snaps it to its ticks.
    virtual double AdjustUserValue(double value) const { return value; }
    // Applies the coercion again after a limit changed.
    void Recoerce();
    // Moves the native bar to the value.
    void SyncNative();
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    void OnNativeAction(int action);

    QAbstractSlider* m_native;
    bool m_syncing = false;
};

} // namespace ui
