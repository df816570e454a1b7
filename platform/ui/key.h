#pragma once

#include "platform/export.h"

#include <Qt>

namespace ui {

// The keys handlers compare against; everything else is Other (the Qt key is in the event's args).
enum class Key {
    None,
    Other,
    Cancel,
    Back,
    Tab,
    Enter,
    Escape,
    Space,
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert,
    Delete,
    D0,
    D1,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Add,
    Subtract,
    Multiply,
    Divide,
    Decimal,
    LeftShift,
    LeftCtrl,
    LeftAlt,
    Apps,
};

// Shift, Control and Alt as flags.
enum class ModifierKeys : unsigned { None = 0, Alt = 1, Control = 2, Shift = 4, Windows = 8 };
constexpr ModifierKeys operator|(ModifierKeys a, ModifierKeys b) {
    return ModifierKeys(unsigned(a) | unsigned(b));
}
constexpr bool HasModifier(ModifierKeys set, ModifierKeys m) {
    return (unsigned(set) & unsigned(m)) != 0;
}

// Maps Qt's key code to ours; keypad digits and operators map with `keypad` set.
PLATFORM_EXPORT Key KeyFromQt(int qtKey, bool keypad = false);
PLATFORM_EXPORT ModifierKeys ModifiersFromQt(Qt::KeyboardModifiers modifiers);

} // namespace ui
