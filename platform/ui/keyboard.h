#pragma once

#include "platform/export.h"
#include "platform/ui/routed_event.h"

namespace ui {

class FrameworkElement;

// The keyboard focus, which is Qt's focus widget seen as an element, and the keyboard's routed events.
namespace Keyboard {
PLATFORM_EXPORT extern const RoutedEvent PreviewKeyDownEvent; // KeyEventArgs
PLATFORM_EXPORT extern const RoutedEvent KeyDownEvent;
PLATFORM_EXPORT extern const RoutedEvent PreviewKeyUpEvent;
PLATFORM_EXPORT extern const RoutedEvent KeyUpEvent;
PLATFORM_EXPORT extern const RoutedEvent PreviewTextInputEvent; // TextCompositionEventArgs
PLATFORM_EXPORT extern const RoutedEvent TextInputEvent;
PLATFORM_EXPORT extern const RoutedEvent GotKeyboardFocusEvent; // KeyboardFocusChangedEventArgs
PLATFORM_EXPORT extern const RoutedEvent LostKeyboardFocusEvent;

// The element that has the keyboard focus, or the nearest element above the focus widget; null when none.
PLATFORM_EXPORT FrameworkElement* FocusedElement();
// Gives `element` the keyboard focus and the logical focus in its scope; returns the element focused
// after (the old one when the element cannot take it).
PLATFORM_EXPORT FrameworkElement* Focus(FrameworkElement* element);
} // namespace Keyboard

} // namespace ui
