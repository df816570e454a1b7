#pragma once

#include "platform/ui/panel.h"

namespace ui {

// Children at fixed offsets from the panel's edges, each at its desired size. Left wins over Right and
// Top over Bottom; an unset offset (NaN) means zero from the left or top.
class PLATFORM_EXPORT Canvas : public Panel {
    Q_OBJECT
public:
    static const Property<double> LeftProperty; // attached
    static const Property<double> TopProperty;
    static const Property<double> RightProperty;
    static const Property<double> BottomProperty;

    explicit Canvas(QWidget* parent = nullptr);

    static double GetLeft(const DependencyObject& e) { return e.GetValue(LeftProperty); }
    static void SetLeft(DependencyObject& e, double v) { e.SetValue(LeftProperty, v); }
    static double GetTop(const DependencyObject& e) { return e.GetValue(TopProperty); }
    static void SetTop(DependencyObject& e, double v) { e.SetValue(TopProperty, v); }
    static double GetRight(const DependencyObject& e) { return e.GetValue(RightProperty); }
    static void SetRight(DependencyObject& e, double v) { e.SetValue(RightProperty, v); }
    static double GetBottom(const DependencyObject& e) { return e.GetValue(BottomProperty); }
    static void SetBottom(DependencyObject& e, double v) { e.SetValue(BottomProperty, v); }
};

} // namespace ui
