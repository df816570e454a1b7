#pragma once

#include "platform/win/types.h"

namespace win {

// The low and the high 16 bits of a message parameter: a command's id in WM_COMMAND's WPARAM, a width
// and a height in WM_SIZE's LPARAM.
constexpr WORD LOWORD(std::uintptr_t value) {
    return WORD(value & 0xFFFFu);
}
constexpr WORD HIWORD(std::uintptr_t value) {
    return WORD((value >> 16) & 0xFFFFu);
}

// An LPARAM made of two 16-bit halves; each value keeps only its low 16 bits.
constexpr LPARAM MAKELPARAM(std::uintptr_t low, std::uintptr_t high) {
    return LPARAM((DWORD(LOWORD(high)) << 16) | DWORD(LOWORD(low)));
}

} // namespace win
