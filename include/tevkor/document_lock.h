#pragma once

#include "include/tevkor/tevkor_export.h"

// The host document's write lock as native dialog code expects it on its own thread: taken for the
// lifetime of the guard. Guards of one thread nest.
class TEVKOR_EXPORT ArrayWriteLockGuardImpl {
public:
    // Asks for the lock without waiting.
    struct TryToLockTag {};
    static constexpr TryToLockTag TryToLock{};

    ArrayWriteLockGuardImpl();
    // Takes the lock only when it is free (or already held by this thread); see OwnsLock. `mode` says what
    // the holder means to do and is not checked here.
    ArrayWriteLockGuardImpl(TryToLockTag, int mode);
    ~ArrayWriteLockGuardImpl();
    ArrayWriteLockGuardImpl(const ArrayWriteLockGuardImpl&) = delete;
    ArrayWriteLockGuardImpl& operator=(const ArrayWriteLockGuardImpl&) = delete;

    // True while the calling thread holds a write-lock guard.
    static bool IsHeldByCurrentThread();
    // True when this guard holds the lock.
    bool OwnsLock() const { return m_owns; }

private:
    bool m_owns = true;
};

// How many write-lock guards are held now, by any thread.
TEVKOR_EXPORT int DocumentWriteLocksHeld();
