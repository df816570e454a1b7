#pragma once

#include "include/tevkor/tevkor_export.h"
#include "platform/ui/dependency_property.h"

namespace ui {
class DependencyObject;
}

// The host theme's attached settings that controls read when they paint themselves.
class TEVKOR_EXPORT KorvaneStyles {
public:
    // Which way the arrow of a spin button points.
    enum SpinArrowDirection { SpinArrowUp = 0, SpinArrowDown = 1 };

    // Attached to a spin button: the direction of its arrow (0 up, 1 down).
    static const ui::Property<int> SpinArrowDirectionProperty;
    static int GetSpinArrowDirection(const ui::DependencyObject& element);
    static void SetSpinArrowDirection(ui::DependencyObject& element, int direction);

    // Attached to a value control: its value differs among the edited objects.
    static const ui::Property<bool> HasVariableValueProperty;
    // Attached to a value control: its value is not valid for the edited objects.
    static const ui::Property<bool> HasInvalidValueProperty;
    // Attached to a control: the theme lets its pictures grey themselves while it is disabled.
    static const ui::Property<bool> IsDisabledEffectAllowedProperty;
};
