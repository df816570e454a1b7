#pragma once

#include "include/tevkor/tevkor_export.h"
#include "include/tevkor/window_handle.h"

// The host's panel set: the windows the host sends its messages to, kept by number.
namespace panelset {

// The number under which the framework's active dialog receives the host's messages.
inline constexpr int MessagesTargetWindow = 3;

// The window kept under `number`; null when none. Any thread.
TEVKOR_EXPORT HWND GetWindowHandle(int number);
// Keeps `window` under `number`; null forgets it. Any thread.
TEVKOR_EXPORT void SetWindowHandle(int number, HWND window);

} // namespace panelset
