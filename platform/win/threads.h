#pragma once

// Thread ids, threads and the per-thread last error.

#include "platform/export.h"
#include "platform/win/types.h"

namespace win {

inline constexpr DWORD STILL_ACTIVE = 259;

// The calling thread's id: a small number given once per thread and never reused.
PLATFORM_EXPORT DWORD GetCurrentThreadId();
// Starts `start(parameter)` on a new thread. The handle is signalled when the thread has ended and its
// windows are gone; close it with CloseHandle. Returns null (ERROR_NOT_ENOUGH_MEMORY) when no thread can
// be started. Security, stack size and flags are accepted for form.
PLATFORM_EXPORT HANDLE CreateThread(void* security, std::size_t stackSize, LPTHREAD_START_ROUTINE start,
                                    void* parameter, DWORD flags, DWORD* threadId);
// The thread's result, or STILL_ACTIVE while it runs.
PLATFORM_EXPORT BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode);
// The calling thread's last error.
PLATFORM_EXPORT DWORD GetLastError();
// Sets the calling thread's last error.
PLATFORM_EXPORT void SetLastError(DWORD error);

} // namespace win
