#pragma once

// Messages in the Windows form, in-process. A message sent to a window of another thread waits in that
// thread's queue until the thread runs it: the GUI thread does so from its Qt event loop, other threads when
// they pump (PeekMessageW, GetMessageW, MsgWaitForMultipleObjects) or while they are blocked in a send of
// their own. The sender blocks until the message ran, its window was destroyed or its thread ended. The
// request record lives on the sender's stack: a send allocates nothing.

#include "platform/export.h"
#include "platform/win/types.h"

namespace win {

// Sends and waits for the result; 0 at once for a stale handle (ERROR_INVALID_WINDOW_HANDLE). On the
// window's own thread the procedure is called directly.
PLATFORM_EXPORT LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Sends with a time-out. Nonzero on success, with the result in `*result`; 0 for a stale handle
// (ERROR_INVALID_WINDOW_HANDLE) or a time-out (ERROR_TIMEOUT). SMTO_ABORTIFHUNG fails at once when the
// receiver has not taken a message for five seconds; SMTO_NOTIMEOUTIFNOTHUNG waits past the time-out while
// it responds. Under SMTO_BLOCK the sender still runs messages sent to its own thread, so two threads that
// send to each other cannot deadlock.
PLATFORM_EXPORT LRESULT SendMessageTimeoutW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                                            UINT timeoutMs, DWORD_PTR* result);
// Queues a message for the window's thread and returns; a null window posts to the calling thread.
PLATFORM_EXPORT BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Queues a message without a window for a thread; FALSE (ERROR_INVALID_THREAD_ID) for an unknown thread.
PLATFORM_EXPORT BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the messages sent to the calling thread, then looks for a posted one: null `hwnd` matches all,
// HWND(-1) only thread messages; `first`..`last` filter by message number (0, 0: all). PM_REMOVE takes it.
PLATFORM_EXPORT BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove);
// Waits for a posted message and takes it: 0 for WM_QUIT, -1 for a null record, else 1. On the GUI thread
// the wait keeps Qt's events flowing.
PLATFORM_EXPORT BOOL GetMessageW(MSG* msg, HWND hwnd, UINT first, UINT last);
// Key translation does not apply here; accepted for form. Returns FALSE.
PLATFORM_EXPORT BOOL TranslateMessage(const MSG* msg);
// Calls the procedure of the message's window; 0 for a thread message or a stale window.
PLATFORM_EXPORT LRESULT DispatchMessageW(const MSG* msg);
// Posts WM_QUIT with the exit code to the calling thread.
PLATFORM_EXPORT void PostQuitMessage(int exitCode);

} // namespace win
