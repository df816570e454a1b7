/*
 * Translates Qt key numbers to Windows virtual-key codes: range checks handle letters, digits and
 * function keys, and a small table takes the rest.
 */
#include "platform/win/virtual_keys.h"

#include <Qt>

#include <array>
#include <utility>

namespace win {

unsigned VirtualKeyFromQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return unsigned(qtKey); // 'A'..'Z' share their codes
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return unsigned(qtKey);
    // The function keys are consecutive in both numberings, so the offset carries over: F5 is 4
    // past F1 and gives 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70u + unsigned(qtKey - Qt::Key_F1);
    static constexpr std::array<std::pair<int, unsigned>, 20> Table{{
        {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},   {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
        {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
        {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},  {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},
        {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},  {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},
    }};
    // Tab and Backtab share a code, as do Return and Enter, so the mapping can't be reversed.
    for (const auto& [key, vk] : Table) {
        if (key == qtKey)
            return vk;
    }
    return 0;
}

} // namespace win
