#pragma once

#include "platform/win/types.h"

// The window handle native modules pass around: the platform's never-reused window id, named at global
// scope as native code expects. A null handle names no window.
using HWND = win::HWND;
