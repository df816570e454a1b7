#pragma once

#include "controls/sliders/korvane_edit_slider.h"

namespace KorvaneWpfControls {

// An edit slider for colour temperatures, typed between 1000 and 10000 K, over a gradient track. As
// integers it catches values near 5500 K.
class FORMLOOM_EXPORT KorvaneEditTemperatureSlider : public KorvaneEditSlider {
    Q_OBJECT
public:
    explicit KorvaneEditTemperatureSlider(QWidget* parent = nullptr);

protected:
    QString TemplateResource() const override;
    SliderKind Kind() const override { return SliderKind::Temperature; }
    std::pair<double, double> BoxLimits(SliderType type) const override;
    void ShowValue() override;
    void OnApplyTemplate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_trackBackground = nullptr;
};

} // namespace KorvaneWpfControls
