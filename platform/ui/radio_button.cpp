/*
 * Keeps radio buttons exclusive in one of two ways: Qt's auto-exclusion among siblings while the
 * group name is empty, or a search through the window for buttons of the same name.
 */
#include "platform/ui/radio_button.h"

namespace ui {

const Property<QString> RadioButton::GroupNameProperty{"GroupName", &RadioButton::staticMetaObject,
                                                       QString()};

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent), ButtonBase(this) {}

void RadioButton::OnPropertyChanged(const PropertyChange& change) {
    ButtonBase::OnPropertyChanged(change);
    const DependencyProperty& p = change.property;
    const QString group = GetValue(GroupNameProperty);
    if (&p == &GroupNameProperty) {
        setAutoExclusive(group.isEmpty());
    } else if (&p == &IsCheckedProperty && !group.isEmpty() &&
               change.newValue.value<std::optional<bool>>() == true) {
        for (RadioButton* other : window()->findChildren<RadioButton*>()) {
            // A peer that changes to false fails the test for true above, so it starts no sweep of
            // its own.
            if (other != this && other->GetValue(GroupNameProperty) == group)
                other->SetCurrentValue(IsCheckedProperty, std::optional<bool>(false));
        }
    }
}

} // namespace ui
