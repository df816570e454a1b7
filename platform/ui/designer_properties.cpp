/*
 * Defines the design-mode flag, false unless set on the element or inherited, and its typed
 * accessors.
 */
#include "platform/ui/designer_properties.h"

#include "platform/ui/dependency_object.h"

#include <QWidget>

namespace ui::DesignerProperties {

// With QWidget as owner, a lookup by name finds it on every widget type.
const Property<bool> IsInDesignModeProperty{"IsInDesignMode", &QWidget::staticMetaObject, false,
                                            PropertyOption::Attached | PropertyOption::Inherits};

bool GetIsInDesignMode(const DependencyObject& element) {
    return element.GetValue(IsInDesignModeProperty);
}

void SetIsInDesignMode(DependencyObject& element, bool inDesignMode) {
    element.SetValue(IsInDesignModeProperty, inDesignMode);
}

} // namespace ui::DesignerProperties
