#include "engine/windows/safe_action_data_access.h"

#include "platform/win/synchronization.h"

#include <mutex>

namespace KorvaneWpfControls {

win::HANDLE SafeActionDataAccess::OpenMutex() {
    static win::HANDLE slot = nullptr;
    static std::once_flag once;
    std::call_once(once, [] { slot = win::CreateMutexW(nullptr, win::FALSE, MutexName); });
    return slot;
}

SafeActionDataAccess::SafeActionDataAccess() : m_mutex(OpenMutex()) {
    if (m_mutex)
        win::WaitForSingleObject(m_mutex, win::INFINITE);
}

SafeActionDataAccess::~SafeActionDataAccess() {
    if (m_mutex)
        win::ReleaseMutex(m_mutex);
}

} // namespace KorvaneWpfControls
