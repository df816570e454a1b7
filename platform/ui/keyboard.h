#pragma once

#include "platform/export.h"

namespace ui {

class FrameworkElement;

// The keyboard focus, which is Qt's focus widget seen as an element.
namespace Keyboard {
// The element that has the keyboard focus, or the nearest element above the focus widget; null when none.
PLATFORM_EXPORT FrameworkElement* FocusedElement();
// Gives `element` the keyboard focus (and logical focus in its scope); returns the element focused after.
PLATFORM_EXPORT FrameworkElement* Focus(FrameworkElement* element);
} // namespace Keyboard

} // namespace ui
