#pragma once

#include "include/formloom/formloom_export.h"

#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace ui {
class FrameworkElement;
}

namespace WpfGuiHelpers {

// Animates an element's Width, starting slowly and ending slowly. When it ends the animation lets go of
// the property and sets the final width once: the actual width of the element given for the end, or 0
// when there is none. The animation belongs to the animated element and deletes itself when it stops.
class FORMLOOM_EXPORT MyDoubleAnimation : public QVariantAnimation {
    Q_OBJECT
public:
    static constexpr int DurationMs = 200;
    static constexpr double AccelerationRatio = 0.2;
    static constexpr double DecelerationRatio = 0.2;

    // Animates `element` from `from` to `to`; `widthAtEnd` may be null.
    MyDoubleAnimation(ui::FrameworkElement& element, ui::FrameworkElement* widthAtEnd, double from,
                      double to);

    // Starts the animation; it deletes itself when it has run.
    void Begin();

    // The progress at time fraction `t` (0 to 1) with uniform acceleration over the first `acceleration`
    // and uniform deceleration over the last `deceleration` of the time, constant speed between.
    static double AcceleratedProgress(double t, double acceleration, double deceleration);

protected:
    void updateCurrentValue(const QVariant& value) override;

private:
    void Complete();

    QPointer<QWidget> m_element;
    QPointer<QWidget> m_widthAtEnd;
};

} // namespace WpfGuiHelpers
