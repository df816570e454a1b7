#pragma once

// Events, named mutexes and waiting, in the form the framework calls them. Waits that take messages
// (MsgWaitForMultipleObjects) run the messages sent to the calling thread while they wait; on the GUI
// thread they also keep Qt's events flowing.

#include "platform/export.h"
#include "platform/win/types.h"

namespace win {

// A new event, manual- or auto-reset, optionally signalled. The security and name arguments are accepted
// for form; events are never named. Returns null on failure.
PLATFORM_EXPORT HANDLE CreateEventW(void* security, BOOL manualReset, BOOL initialState, const wchar_t* name);
// Signals the event: a manual-reset event stays signalled, an auto-reset one releases one waiter.
PLATFORM_EXPORT BOOL SetEvent(HANDLE event);
// Clears the event.
PLATFORM_EXPORT BOOL ResetEvent(HANDLE event);
// Opens the process-wide mutex of that name, creating it when absent (GetLastError then says
// ERROR_ALREADY_EXISTS for an existing one, whose owner argument is ignored). Recursive per thread.
PLATFORM_EXPORT HANDLE CreateMutexW(void* security, BOOL initialOwner, const wchar_t* name);
// Releases one acquisition of a mutex the calling thread owns; FALSE (ERROR_NOT_OWNER) otherwise.
PLATFORM_EXPORT BOOL ReleaseMutex(HANDLE mutex);
// Closes an event, mutex or thread handle; FALSE for an unknown handle.
PLATFORM_EXPORT BOOL CloseHandle(HANDLE handle);

// Waits for one object: WAIT_OBJECT_0, WAIT_ABANDONED_0, WAIT_TIMEOUT or WAIT_FAILED. Does not process
// messages, as on Windows.
PLATFORM_EXPORT DWORD WaitForSingleObject(HANDLE handle, DWORD milliseconds);
// Waits for the objects or for a posted message in the calling thread's queue (WAIT_OBJECT_0 + count)
// when `wakeMask` asks for posted messages. Messages sent to the thread are run during the wait. On the GUI
// thread the wait pumps Qt's event loop, so windows keep working.
PLATFORM_EXPORT DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll,
                                                DWORD milliseconds, DWORD wakeMask);

} // namespace win
