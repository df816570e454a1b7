#pragma once

#include "platform/export.h"
#include "platform/ui/dependency_property.h"
#include "platform/ui/routed_event.h"

namespace ui {

class FrameworkElement;

// Logical focus: every focus scope (a window, or an element marked IsFocusScope) remembers the element
// that had the focus in it last, also while the keyboard is elsewhere. Changes raise GotFocus and
// LostFocus and set IsFocused.
namespace FocusManager {
PLATFORM_EXPORT extern const RoutedEvent GotFocusEvent; // RoutedEventArgs
PLATFORM_EXPORT extern const RoutedEvent LostFocusEvent;
PLATFORM_EXPORT extern const Property<bool> IsFocusScopeProperty; // attached

// The nearest focus scope at or above `element`: marked, else the root of its tree (its window).
PLATFORM_EXPORT FrameworkElement* GetFocusScope(const FrameworkElement& element);
PLATFORM_EXPORT FrameworkElement* GetFocusedElement(const FrameworkElement& scope);
// Sets the logical focus of `scope`; null clears it.
PLATFORM_EXPORT void SetFocusedElement(FrameworkElement& scope, FrameworkElement* element);

// Whether a focus-out with `reason` leaves the logical focus where it was: only keyboard focus leaves when
// the window deactivates, a popup opens or the menu bar takes the keyboard; otherwise both leave.
PLATFORM_EXPORT bool FocusOutKeepsLogicalFocus(Qt::FocusReason reason);
} // namespace FocusManager

} // namespace ui
