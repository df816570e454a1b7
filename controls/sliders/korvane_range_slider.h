#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/slider.h"

#include <memory>

namespace KorvaneWpfControls {

// A slider with two thumbs on one track, for a lower and an upper value. A thumb moved past the other
// pushes it along while that one is enabled; a disabled thumb stops the moving one.
class FORMLOOM_EXPORT KorvaneRangeSlider : public ui::Slider {
    Q_OBJECT
public:
    static const ui::Property<double> LowerValueProperty;
    static const ui::Property<double> UpperValueProperty;
    static const ui::Property<bool> IsLowerEnabledProperty;
    static const ui::Property<bool> IsUpperEnabledProperty;

    explicit KorvaneRangeSlider(QWidget* parent = nullptr);
    ~KorvaneRangeSlider() override;

    double LowerValue() const { return GetValue(LowerValueProperty); }
    double UpperValue() const { return GetValue(UpperValueProperty); }

protected:
    void OnInitialized() override;
    void OnApplyTemplate() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
