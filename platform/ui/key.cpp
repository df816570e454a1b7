#include "platform/ui/key.h"

#include <array>
#include <utility>

namespace ui {

Key KeyFromQt(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return Key(int(Key::D0) + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return Key(int(Key::A) + (qtKey - Qt::Key_A));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return Key(int(Key::F1) + (qtKey - Qt::Key_F1));
    static constexpr std::array<std::pair<int, Key>, 27> Table{{
        {Qt::Key_Cancel, Key::Cancel},     {Qt::Key_Backspace, Key::Back},
        {Qt::Key_Tab, Key::Tab},           {Qt::Key_Backtab, Key::Tab},
        {Qt::Key_Return, Key::Enter},      {Qt::Key_Enter, Key::Enter},
        {Qt::Key_Escape, Key::Escape},     {Qt::Key_Space, Key::Space},
        {Qt::Key_PageUp, Key::PageUp},     {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_End, Key::End},           {Qt::Key_Home, Key::Home},
        {Qt::Key_Left, Key::Left},         {Qt::Key_Up, Key::Up},
        {Qt::Key_Right, Key::Right},       {Qt::Key_Down, Key::Down},
        {Qt::Key_Insert, Key::Insert},     {Qt::Key_Delete, Key::Delete},
        {Qt::Key_Shift, Key::LeftShift},   {Qt::Key_Control, Key::LeftCtrl},
        {Qt::Key_Alt, Key::LeftAlt},       {Qt::Key_Menu, Key::Apps},
        {Qt::Key_Plus, Key::Add},          {Qt::Key_Minus, Key::Subtract},
        {Qt::Key_Asterisk, Key::Multiply}, {Qt::Key_Slash, Key::Divide},
        {Qt::Key_Period, Key::Decimal},
    }};
    for (const auto& [qt, key] : Table) {
        if (qt != qtKey)
            continue;
        // Plus, minus and the others are only the keypad's keys; on the main keyboard they are characters.
        const bool keypadOnly = key == Key::Add || key == Key::Subtract || key == Key::Multiply ||
                                key == Key::Divide || key == Key::Decimal;
        return keypadOnly && !keypad ? Key::Other : key;
    }
    return qtKey == 0 ? Key::None : Key::Other;
}

ModifierKeys ModifiersFromQt(Qt::KeyboardModifiers m) {
    ModifierKeys result = ModifierKeys::None;
    if (m & Qt::AltModifier)
        result = result | ModifierKeys::Alt;
    if (m & Qt::ControlModifier)
        result = result | ModifierKeys::Control;
    if (m & Qt::ShiftModifier)
        result = result | ModifierKeys::Shift;
    if (m & Qt::MetaModifier)
        result = result | ModifierKeys::Windows;
    return result;
}

} // namespace ui
