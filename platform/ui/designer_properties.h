#pragma once

#include "platform/export.h"
#include "platform/ui/dependency_property.h"

namespace ui {

class DependencyObject;

// Whether an element is shown by a design tool rather than run. A design tool marks the root of what it
// shows; every element below inherits the mark. Controls that reach outside the dialog (native windows,
// stored state) show a stand-in instead while it is set.
namespace DesignerProperties {
PLATFORM_EXPORT extern const Property<bool> IsInDesignModeProperty; // attached, inherits

PLATFORM_EXPORT bool GetIsInDesignMode(const DependencyObject& element);
PLATFORM_EXPORT void SetIsInDesignMode(DependencyObject& element, bool inDesignMode);
} // namespace DesignerProperties

} // namespace ui
