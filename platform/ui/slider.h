#pragma once

#include "platform/ui/range_base.h"

#include <QList>
#include <QSlider>

namespace ui {

// A slider: a thumb on a track. Without a template it shows the native slider; with one it shows the
// template instead and leaves the pointer to the template's parts, while keys still move the value.
class PLATFORM_EXPORT Slider : public QSlider, public RangeBase {
    Q_OBJECT
public:
    enum class TickPlacement { None, TopLeft, BottomRight, Both };
    Q_ENUM(TickPlacement)

    static const Property<double> TickFrequencyProperty;
    static const Property<TickPlacement> TickPlacementProperty;
    // Explicit tick positions; when any are set they replace TickFrequency.
    static const Property<QList<double>> TicksProperty;
    static const Property<bool> IsSnapToTickEnabledProperty;
    static const Property<bool> IsDirectionReversedProperty;
    static const Property<bool> IsMoveToPointEnabledProperty;
    static const Property<bool> IsSelectionRangeEnabledProperty;
    static const Property<double> SelectionStartProperty;
    static const Property<double> SelectionEndProperty;
    static const Property<int> DelayProperty;
    static const Property<int> IntervalProperty;

    explicit Slider(QWidget* parent = nullptr);

    // The tick nearest to `value`: an explicit tick, else a multiple of `frequency` from `lo`; the limits
    // count as ticks. `value` itself when there are no ticks.
    static double NearestTick(double value, double lo, double hi, double frequency,
                              const QList<double>& ticks);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    double AdjustUserValue(double value) const override;
    void AttachTemplateRoot(std::unique_ptr<QWidget> root) override;
    void OnPropertyChanged(const PropertyChange& change) override;
    bool IsTemplated() const { return m_templated; }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SyncTicks();
    bool m_templated = false;
};

} // namespace ui
