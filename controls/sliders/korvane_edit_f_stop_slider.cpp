/*
 * Lets the edit slider show the aperture text of its position, by supplying its own template, box
 * limits and a last step in ShowValue.
 */
#include "controls/sliders/korvane_edit_f_stop_slider.h"

#include "controls/edit/korvane_edit_box.h"
#include "controls/sliders/slider_rules.h"

namespace KorvaneWpfControls {

KorvaneEditFStopSlider::KorvaneEditFStopSlider(QWidget* parent) : KorvaneEditSlider(parent) {}

QString KorvaneEditFStopSlider::GetFStopString() const {
    return SliderRules::FStopText(Value());
}

QString KorvaneEditFStopSlider::TemplateResource() const {
    return QStringLiteral("res.KorvaneEditFStopTemplate.xaml");
}

// The type is ignored, so an IntValue box takes 1 to 32 too, whatever the track shows.
std::pair<double, double> KorvaneEditFStopSlider::BoxLimits(SliderType) const {
    return {double(SliderRules::FStopFirstPosition), double(SliderRules::FStopLastPosition)};
}

void KorvaneEditFStopSlider::ShowValue() {
    KorvaneEditBox* box = EditBox();
    if (box)
        box->SetValue(ToolTipProperty, GetValue(ToolTipProperty));
    KorvaneEditSlider::ShowValue();
    // The base class writes no text for FStopValue, so it is filled in after that call.
    if (box && EffectiveType() == SliderType::FStopValue && !GetValue(IsUndefinedValueProperty))
        box->SetStringValue(GetFStopString());
}

} // namespace KorvaneWpfControls
