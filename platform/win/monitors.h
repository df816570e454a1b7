#pragma once

// Monitors, the pointer and the DPI scale, from Qt's screens. Coordinates in this Windows form are physical
// pixels: Qt's device-independent ones times GetDpiScale(). GUI thread only; elsewhere the answers are
// neutral (null, FALSE, 0).

#include "platform/export.h"
#include "platform/win/types.h"

namespace win {

// Device pixels per device-independent pixel of the primary screen; 1.0 without one.
PLATFORM_EXPORT double GetDpiScale();
// 96 × the DPI scale.
PLATFORM_EXPORT UINT GetDpiForSystem();
// The monitor holding most of the window, or the fallback MONITOR_DEFAULTTO* says.
PLATFORM_EXPORT HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
// The monitor holding the point, or the fallback.
PLATFORM_EXPORT HMONITOR MonitorFromPoint(POINT point, DWORD flags);
// The monitor holding most of the rectangle, or the fallback.
PLATFORM_EXPORT HMONITOR MonitorFromRect(const RECT* rect, DWORD flags);
// The monitor's rectangle and work area; FALSE for a stale handle or a record whose cbSize is too small.
PLATFORM_EXPORT BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info);
// The pointer's position.
PLATFORM_EXPORT BOOL GetCursorPos(POINT* point);
// Screen and virtual-screen sizes (SM_CXSCREEN, SM_XVIRTUALSCREEN and friends); 0 for others.
PLATFORM_EXPORT int GetSystemMetrics(int index);

} // namespace win
