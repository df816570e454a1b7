#pragma once

#include "include/tevkor/tevkor_export.h"

// The host document's write lock as native dialog code expects it on its own thread: taken for the
// lifetime of the guard. Guards of one thread nest.
class TEVKOR_EXPORT ArrayWriteLockGuardImpl {
public:
    ArrayWriteLockGuardImpl();
    ~ArrayWriteLockGuardImpl();
    ArrayWriteLockGuardImpl(const ArrayWriteLockGuardImpl&) = delete;
    ArrayWriteLockGuardImpl& operator=(const ArrayWriteLockGuardImpl&) = delete;

    // True while the calling thread holds a write-lock guard.
    static bool IsHeldByCurrentThread();
};

// How many write-lock guards are held now, by any thread.
TEVKOR_EXPORT int DocumentWriteLocksHeld();
