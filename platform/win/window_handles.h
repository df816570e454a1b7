#pragma once

// Window handles: never-reused ids in a thread-safe table, each with an owner, an enabled flag, a
// rectangle, a class and title, the thread that owns it and a window procedure. A handle may stand for a
// QWidget (created on the GUI thread) or for a plain native window record of any thread.
//
// Rectangles in this Windows form are physical pixels: Qt's device-independent coordinates multiplied by
// the DPI scale (monitors.h), applied here and nowhere else.
//
// EnableWindow is not QWidget::setEnabled: it sets a flag, and real (spontaneous) mouse and key input to
// the widgets of a disabled window is filtered out. Owned windows stay usable, as on Windows.

#include "platform/export.h"
#include "platform/win/types.h"

#include <QString>

#include <functional>

class QWidget;

namespace win {

// The procedure behind a window; it runs on the window's thread.
using WindowProc = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// A window record of the calling thread that stands for no widget (a host window, a hosted child, a
// message target). `rect` is in physical pixels.
PLATFORM_EXPORT HWND CreateNativeWindow(const QString& className, const QString& title, HWND owner,
                                        WindowProc proc, const RECT& rect = {});
// The handle of a widget, created on first call. GUI thread only; null elsewhere or for null. The handle is
// retired when the widget is destroyed. `owner` and `proc` apply when the handle is new.
PLATFORM_EXPORT HWND CreateWindowForWidget(QWidget* widget, HWND owner = nullptr, WindowProc proc = {});
// The handle of a widget, or null when it has none. GUI thread only.
PLATFORM_EXPORT HWND WindowFromWidget(const QWidget* widget);
// The widget a handle stands for, or null. GUI thread only.
PLATFORM_EXPORT QWidget* WidgetFromWindow(HWND hwnd);
// Replaces the window procedure; FALSE for a stale handle.
PLATFORM_EXPORT BOOL SetWindowProc(HWND hwnd, WindowProc proc);
// Sets the owner (GetParent / GetWindow(GW_OWNER)); FALSE for a stale handle.
PLATFORM_EXPORT BOOL SetWindowOwner(HWND hwnd, HWND owner);
// The default procedure: handles nothing, returns 0.
PLATFORM_EXPORT LRESULT DefWindowProcW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// TRUE for a live handle.
PLATFORM_EXPORT BOOL IsWindow(HWND hwnd);
// The owner, or null.
PLATFORM_EXPORT HWND GetParent(HWND hwnd);
// GW_OWNER gives the owner; other commands give null.
PLATFORM_EXPORT HWND GetWindow(HWND hwnd, UINT command);
// Sets the enabled flag; returns nonzero when the window was disabled before.
PLATFORM_EXPORT BOOL EnableWindow(HWND hwnd, BOOL enable);
// The enabled flag; FALSE for a stale handle.
PLATFORM_EXPORT BOOL IsWindowEnabled(HWND hwnd);
// The window's frame in screen coordinates, physical pixels. From other threads than the GUI thread a
// widget's last known rectangle.
PLATFORM_EXPORT BOOL GetWindowRect(HWND hwnd, RECT* rect);
// Moves and sizes (SWP_NOMOVE, SWP_NOSIZE, SWP_SHOWWINDOW, SWP_HIDEWINDOW honoured; z-order and frame flags
// accepted). A widget's window only from the GUI thread (else FALSE, ERROR_ACCESS_DENIED).
PLATFORM_EXPORT BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Shows or hides; returns whether it was visible before.
PLATFORM_EXPORT BOOL ShowWindow(HWND hwnd, int command);
// Visibility as last shown or hidden.
PLATFORM_EXPORT BOOL IsWindowVisible(HWND hwnd);
// Destroys the windows this one owns (of the same thread), sends WM_DESTROY to the procedure and retires
// the handle; senders blocked on it return. Only the owning thread may destroy (else FALSE,
// ERROR_ACCESS_DENIED). A widget is not deleted; it receives the event of window_destroyed_event.h.
PLATFORM_EXPORT BOOL DestroyWindow(HWND hwnd);
// The thread that owns the window (0 for a stale handle); the process id when asked.
PLATFORM_EXPORT DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);
// The class name and the title, copied into the buffer; the characters copied.
PLATFORM_EXPORT int GetClassNameW(HWND hwnd, wchar_t* buffer, int size);
PLATFORM_EXPORT int GetWindowTextW(HWND hwnd, wchar_t* buffer, int size);

// Raises and activates a widget's window. GUI thread only.
PLATFORM_EXPORT BOOL SetForegroundWindow(HWND hwnd);
// Gives keyboard focus to a widget's window and returns the handle that had it. GUI thread only.
PLATFORM_EXPORT HWND SetFocus(HWND hwnd);
// The handle of the focus widget or its nearest ancestor with a handle. GUI thread only.
PLATFORM_EXPORT HWND GetFocus();

} // namespace win
