/*
 * Leaves the repeating to Qt's auto-repeat and passes changes of the two timing properties on to
 * it.
 */
#include "platform/ui/repeat_button.h"

namespace ui {

namespace {
constexpr int DefaultDelayMs = 500;
constexpr int DefaultIntervalMs = 33;
} // namespace

const Property<int> RepeatButton::DelayProperty{"Delay", &RepeatButton::staticMetaObject, DefaultDelayMs};
const Property<int> RepeatButton::IntervalProperty{"Interval", &RepeatButton::staticMetaObject,
                                                   DefaultIntervalMs};

RepeatButton::RepeatButton(QWidget* parent) : QPushButton(parent), ButtonBase(this) {
    // Qt makes push buttons inside a dialog auto-default, which would let this one answer Enter.
    setAutoDefault(false);
    setAutoRepeat(true);
    // Uses the same constants as the property defaults, so Qt's timing matches them before either
    // property changes.
    setAutoRepeatDelay(DefaultDelayMs);
    setAutoRepeatInterval(DefaultIntervalMs);
}

void RepeatButton::OnPropertyChanged(const PropertyChange& change) {
    ButtonBase::OnPropertyChanged(change);
    if (&change.property == &DelayProperty)
        setAutoRepeatDelay(change.newValue.toInt());
    else if (&change.property == &IntervalProperty)
        setAutoRepeatInterval(change.newValue.toInt());
}

} // namespace ui
