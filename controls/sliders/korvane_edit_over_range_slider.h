#pragma once

#include "controls/sliders/korvane_edit_slider.h"

namespace KorvaneWpfControls {

// An edit slider that keeps typed values beyond its track: its value lies between OverMinimum and
// OverMaximum, the track shows Minimum to Maximum. Integers, doubles and logarithmic values; value changes
// leave FinalValue alone.
class FORMLOOM_EXPORT KorvaneEditOverRangeSlider : public KorvaneEditSlider {
    Q_OBJECT
public:
    static const ui::Property<double> OverMinimumProperty;
    static const ui::Property<double> OverMaximumProperty;

    explicit KorvaneEditOverRangeSlider(QWidget* parent = nullptr);

protected:
    SliderKind Kind() const override { return SliderKind::OverRange; }
    std::pair<double, double> BoxLimits(SliderType type) const override;
    double CoerceValue(double value) const override;
    bool UpdatesFinalValue() const override { return false; }
    void OnPropertyChanged(const ui::PropertyChange& change) override;
};

} // namespace KorvaneWpfControls
