#pragma once

#include "platform/ui/key.h"
#include "platform/ui/routed_event.h"

#include <QPointF>
#include <QString>

namespace ui {

// The arguments of the keyboard, text, pointer and focus events (several small records of one family).

struct KeyEventArgs : RoutedEventArgs {
    using RoutedEventArgs::RoutedEventArgs;
    Key key = Key::None;
    int qtKey = 0;
    ModifierKeys modifiers = ModifierKeys::None;
    bool isRepeat = false;
};

struct TextCompositionEventArgs : RoutedEventArgs {
    using RoutedEventArgs::RoutedEventArgs;
    QString text;
};

enum class MouseButton { Left, Middle, Right, XButton1, XButton2 };

struct MouseEventArgs : RoutedEventArgs {
    using RoutedEventArgs::RoutedEventArgs;
    QPointF position; // in the source element's widget
    ModifierKeys modifiers = ModifierKeys::None;
};

struct MouseButtonEventArgs : MouseEventArgs {
    using MouseEventArgs::MouseEventArgs;
    MouseButton changedButton = MouseButton::Left;
    int clickCount = 1;
    bool pressed = true;
};

struct MouseWheelEventArgs : MouseEventArgs {
    using MouseEventArgs::MouseEventArgs;
    int delta = 0; // eighths of a degree, 120 a notch
};

struct KeyboardFocusChangedEventArgs : RoutedEventArgs {
    using RoutedEventArgs::RoutedEventArgs;
    FrameworkElement* oldFocus = nullptr;
    FrameworkElement* newFocus = nullptr;
};

} // namespace ui
