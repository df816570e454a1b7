#pragma once

// The window handle native modules pass around: the platform's never-reused window id (win::HWND), named
// at global scope as native code expects. A null handle names no window.
namespace win {
struct HWND__;
using HWND = HWND__*;
} // namespace win
using HWND = win::HWND;
