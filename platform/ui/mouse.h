#pragma once

#include "platform/export.h"
#include "platform/ui/routed_event.h"

namespace ui {

// The pointer's routed events. Down and up carry MouseButtonEventArgs with the button and click count;
// a double click raises MouseDown with a count of 2 and then MouseDoubleClick.
namespace Mouse {
PLATFORM_EXPORT extern const RoutedEvent PreviewMouseDownEvent;
PLATFORM_EXPORT extern const RoutedEvent MouseDownEvent;
PLATFORM_EXPORT extern const RoutedEvent PreviewMouseUpEvent;
PLATFORM_EXPORT extern const RoutedEvent MouseUpEvent;
PLATFORM_EXPORT extern const RoutedEvent MouseDoubleClickEvent;
PLATFORM_EXPORT extern const RoutedEvent PreviewMouseWheelEvent; // MouseWheelEventArgs
PLATFORM_EXPORT extern const RoutedEvent MouseWheelEvent;
PLATFORM_EXPORT extern const RoutedEvent MouseEnterEvent; // direct, MouseEventArgs
PLATFORM_EXPORT extern const RoutedEvent MouseLeaveEvent;
} // namespace Mouse

} // namespace ui
