/*
 * Defines attached properties that hold display state for widgets, with accessors for the spin
 * arrow direction. Changes to the direction and to the variable and invalid value marks request a
 * repaint through a callback; the disabled-effect flag has none.
 */
#include "include/tevkor/korvane_styles.h"

#include "platform/ui/dependency_object.h"

#include <QWidget>

// The direction is SpinArrowUp until set. update() only queues a paint event, so several changes
// in a row can end in one repaint.
const ui::Property<int> KorvaneStyles::SpinArrowDirectionProperty{
    "SpinArrowDirection", &QWidget::staticMetaObject, SpinArrowUp, ui::PropertyOption::Attached,
    [](ui::DependencyObject& element, const ui::PropertyChange&) {
        // The arrow is painted by the button: a change only needs a repaint.
        if (auto* widget = dynamic_cast<QWidget*>(&element))
            widget->update();
    }};

int KorvaneStyles::GetSpinArrowDirection(const ui::DependencyObject& element) {
    return element.GetValue(SpinArrowDirectionProperty);
}

void KorvaneStyles::SetSpinArrowDirection(ui::DependencyObject& element, int direction) {
    element.SetValue(SpinArrowDirectionProperty, direction);
}

namespace {
// The theme paints the marks: a change only needs a repaint.
void Repaint(ui::DependencyObject& element, const ui::PropertyChange&) {
    // An element that is not a QWidget gives null here and is left alone.
    if (auto* widget = dynamic_cast<QWidget*>(&element))
        widget->update();
}
} // namespace

const ui::Property<bool> KorvaneStyles::HasVariableValueProperty{
    "HasVariableValue", &QWidget::staticMetaObject, false, ui::PropertyOption::Attached, &Repaint};
const ui::Property<bool> KorvaneStyles::HasInvalidValueProperty{
    "HasInvalidValue", &QWidget::staticMetaObject, false, ui::PropertyOption::Attached, &Repaint};
// Setting this flag does not cause a repaint by itself.
const ui::Property<bool> KorvaneStyles::IsDisabledEffectAllowedProperty{
    "IsDisabledEffectAllowed", &QWidget::staticMetaObject, false, ui::PropertyOption::Attached};
