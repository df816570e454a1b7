#include "platform/win/threads.h"

#include "platform/win/debug_output.h"
#include "platform/win/kernel_object.h"
#include "platform/win/thread_state.h"

#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace win {

using detail::KernelGuard;
using detail::KernelLock;
using detail::KernelObject;

namespace {
thread_local DWORD t_lastError = ERROR_SUCCESS;

// Threads are joined, not detached. A thread still tearing itself down when the process ends (its
// thread-locals, its stack) is what the leak checker's stop-the-world trips over at exit. A thread whose
// start routine has returned is joined by the next CreateThread or when the process ends; one still running
// then is left to the process's end.
class ThreadReaper {
public:
    static ThreadReaper& Instance() {
        static ThreadReaper reaper;
        return reaper;
    }
    void Keep(std::shared_ptr<KernelObject> object, std::thread thread) {
        JoinEnded();
        std::lock_guard lock(m_lock);
        m_threads.emplace_back(std::move(object), std::move(thread));
    }
    ~ThreadReaper() {
        JoinEnded();
        std::lock_guard lock(m_lock);
        for (auto& [object, thread] : m_threads)
            thread.detach();
    }

private:
    void JoinEnded() {
        std::vector<std::thread> ended;
        {
            std::lock_guard lock(m_lock);
            KernelGuard kernel(KernelLock());
            for (auto it = m_threads.begin(); it != m_threads.end();) {
                if (it->first->signalled) {
                    ended.push_back(std::move(it->second));
                    it = m_threads.erase(it);
                } else {
                    ++it;
                }
            }
        }
        // Past its signal a thread only returns, so each join is short; no lock is held meanwhile.
        for (std::thread& thread : ended)
            thread.join();
    }

    std::mutex m_lock;
    std::vector<std::pair<std::shared_ptr<KernelObject>, std::thread>> m_threads;
};
} // namespace

DWORD GetCurrentThreadId() {
    return detail::CurrentThreadId();
}

DWORD GetLastError() {
    return t_lastError;
}

void SetLastError(DWORD error) {
    t_lastError = error;
}

HANDLE CreateThread(void*, std::size_t, LPTHREAD_START_ROUTINE start, void* parameter, DWORD,
                    DWORD* threadId) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto object = std::make_shared<KernelObject>();
    object->kind = KernelObject::Kind::Thread;
    object->exitCode = STILL_ACTIVE;
    const DWORD id = detail::ReserveThreadId();
    HANDLE handle = nullptr;
    {
        KernelGuard lock(KernelLock());
        handle = detail::HandleTable::Instance().Add(object);
    }
    try {
        std::thread thread([object, start, parameter, id] {
            detail::AdoptThreadId(id);
            DWORD code = 0;
            try {
                code = start(parameter);
            } catch (const std::exception& e) {
                OutputDebugStringW(
                    (L"thread ended by an exception: " + QString::fromUtf8(e.what()).toStdWString()).c_str());
            } catch (...) {
                OutputDebugStringW(L"thread ended by an unknown exception");
            }
            // Its windows go before the handle is signalled, so a waiter sees them gone.
            detail::ThreadState::EndCurrentThread();
            KernelGuard lock(KernelLock());
            object->exitCode = code;
            object->signalled = true;
            detail::ThreadState::WakeWaiters();
        });
        ThreadReaper::Instance().Keep(object, std::move(thread));
    } catch (const std::system_error&) {
        KernelGuard lock(KernelLock());
        detail::HandleTable::Instance().Close(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (threadId)
        *threadId = id;
    return handle;
}

BOOL GetExitCodeThread(HANDLE thread, DWORD* exitCode) {
    KernelGuard lock(KernelLock());
    const auto object = detail::HandleTable::Instance().Find(thread);
    if (!object || object->kind != KernelObject::Kind::Thread || !exitCode) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = object->exitCode;
    return TRUE;
}

} // namespace win
