/*
 * Separates the range a value may take from the range the track shows. The two Over properties
 * feed both the limits of the thumb's box and the coercion of the value, and a change of either
 * one reconfigures the slider and coerces the value again.
 */
#include "controls/sliders/korvane_edit_over_range_slider.h"

#include "controls/sliders/slider_rules.h"

#include <cmath>

namespace KorvaneWpfControls {

namespace {

constexpr double DefaultOverMinimum = -1000.0;
constexpr double DefaultOverMaximum = 1000.0;

void Reconfigure(ui::DependencyObject& object, const ui::PropertyChange&) {
    if (auto* slider = dynamic_cast<KorvaneEditSlider*>(&object))
        slider->ConfigSliderProperties();
}

// Infinity and NaN become 0, so the limits used for clamping are finite numbers.
QVariant Finite(ui::DependencyObject&, const QVariant& value) {
    return QVariant(std::isfinite(value.toDouble()) ? value.toDouble() : 0.0);
}

} // namespace

const ui::Property<double> KorvaneEditOverRangeSlider::OverMinimumProperty{
    "OverMinimum", &KorvaneEditOverRangeSlider::staticMetaObject, 0.0, ui::PropertyOption::None, &Reconfigure,
    &Finite};
const ui::Property<double> KorvaneEditOverRangeSlider::OverMaximumProperty{
    "OverMaximum",      &KorvaneEditOverRangeSlider::staticMetaObject,
    DefaultOverMaximum, ui::PropertyOption::None,
    &Reconfigure,       &Finite};

KorvaneEditOverRangeSlider::KorvaneEditOverRangeSlider(QWidget* parent) : KorvaneEditSlider(parent) {
    SetValue(OverMinimumProperty, DefaultOverMinimum);
}

std::pair<double, double> KorvaneEditOverRangeSlider::BoxLimits(SliderType type) const {
    const double lo = GetValue(OverMinimumProperty);
    const double hi = GetValue(OverMaximumProperty);
    // The box shows the exponential of the position, so its limits are converted the same way.
    if (type == SliderType::LogValue)
        return {SliderRules::LogLimit(lo), SliderRules::LogLimit(hi)};
    return {lo, hi};
}

// With the track at 0 to 100 and the limits at -1000 to 1000, 250 stays 250 and the thumb rests at
// the track's end.
double KorvaneEditOverRangeSlider::CoerceValue(double value) const {
    return ClampValue(value, GetValue(OverMinimumProperty), GetValue(OverMaximumProperty));
}

void KorvaneEditOverRangeSlider::OnPropertyChanged(const ui::PropertyChange& change) {
    KorvaneEditSlider::OnPropertyChanged(change);
    if (&change.property == &OverMinimumProperty || &change.property == &OverMaximumProperty)
        Recoerce();
}

} // namespace KorvaneWpfControls
