#pragma once

#include "controls/sliders/korvane_edit_slider.h"

namespace KorvaneWpfControls {

// An edit slider over the 32 aperture values: as FStopValue it shows "f/" and the aperture of its
// position and cannot be typed into; as IntValue or DoubleValue it behaves like the edit slider.
class FORMLOOM_EXPORT KorvaneEditFStopSlider : public KorvaneEditSlider {
    Q_OBJECT
public:
    explicit KorvaneEditFStopSlider(QWidget* parent = nullptr);

    // The text of the position now: "f/" and the aperture, "" outside positions 1 to 32.
    QString GetFStopString() const;

protected:
    QString TemplateResource() const override;
    SliderKind Kind() const override { return SliderKind::FStop; }
    std::pair<double, double> BoxLimits(SliderType type) const override;
    void ShowValue() override;
};

} // namespace KorvaneWpfControls
