#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/win/types.h"

namespace KorvaneWpfControls {

// Scope of one access to any mask window's action queue: holds the process-wide named mutex
// "Korvane_WPF-OldDialogs_SafeActionDataAccess" from construction to destruction. Every read and write of
// every queue happens inside such a scope; nothing else is locked while it is held.
class FORMLOOM_EXPORT SafeActionDataAccess {
public:
    // The name of the mutex every queue is guarded by.
    static constexpr wchar_t MutexName[] = L"Korvane_WPF-OldDialogs_SafeActionDataAccess";

    // Waits without time limit for the mutex.
    SafeActionDataAccess();
    ~SafeActionDataAccess();
    SafeActionDataAccess(const SafeActionDataAccess&) = delete;
    SafeActionDataAccess& operator=(const SafeActionDataAccess&) = delete;

    // Opens the mutex (creating it when absent) into the process-wide slot; a mask window calls it when
    // it is built. The one handle stays open for the rest of the process, so a scope on another thread
    // never releases a handle that a closing window has just closed.
    static win::HANDLE OpenMutex();

private:
    win::HANDLE m_mutex;
};

} // namespace KorvaneWpfControls
