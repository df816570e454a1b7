#include "include/tevkor/document_lock.h"

#include <atomic>
#include <mutex>

namespace {

// One writer at a time; a thread that already holds the lock may take it again.
std::recursive_mutex g_documentLock;
std::atomic<int> g_locksHeld{0};
thread_local int t_locksHeld = 0;

} // namespace

ArrayWriteLockGuardImpl::ArrayWriteLockGuardImpl() {
    g_documentLock.lock();
    ++t_locksHeld;
    ++g_locksHeld;
}

ArrayWriteLockGuardImpl::ArrayWriteLockGuardImpl(TryToLockTag, int) : m_owns(g_documentLock.try_lock()) {
    if (!m_owns)
        return;
    ++t_locksHeld;
    ++g_locksHeld;
}

ArrayWriteLockGuardImpl::~ArrayWriteLockGuardImpl() {
    if (!m_owns)
        return;
    --g_locksHeld;
    --t_locksHeld;
    g_documentLock.unlock();
}

bool ArrayWriteLockGuardImpl::IsHeldByCurrentThread() {
    return t_locksHeld > 0;
}

int DocumentWriteLocksHeld() {
    return g_locksHeld.load();
}
