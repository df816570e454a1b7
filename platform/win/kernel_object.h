#pragma once

// Internal to platform/win: events, mutexes and threads behind HANDLE, and the table of their handles.

#include "platform/win/types.h"

#include <QString>

#include <map>
#include <memory>
#include <unordered_map>

namespace win::detail {

// One waitable object. Guarded by KernelLock().
struct KernelObject {
    enum class Kind { Event, Mutex, Thread };
    Kind kind = Kind::Event;
    bool manualReset = false; // events
    bool signalled = false;   // events and ended threads
    DWORD owner = 0;          // mutexes: owning thread id, 0 when free
    int recursion = 0;        // mutexes: times the owner acquired it
    bool abandoned = false;   // mutexes: the owner ended without releasing
    DWORD exitCode = 0;       // threads
    QString name;             // named mutexes
};

// Maps handles to objects. Like window handles, handle values are never reused. Lock held for every call.
class HandleTable {
public:
    static HandleTable& Instance();

    HANDLE Add(std::shared_ptr<KernelObject> object);
    std::shared_ptr<KernelObject> Find(HANDLE handle) const;
    bool Close(HANDLE handle);
    // The live mutex of that name, or null.
    std::shared_ptr<KernelObject> FindNamed(const QString& name) const;
    void AddNamed(const std::shared_ptr<KernelObject>& object);
    // Frees every mutex a thread owned when it ended; the next owner learns it was abandoned.
    void AbandonMutexesOf(DWORD threadId);

private:
    std::unordered_map<ULONG_PTR, std::shared_ptr<KernelObject>> m_objects;
    std::map<QString, std::weak_ptr<KernelObject>> m_named;
    ULONG_PTR m_next = 0;
};

// HandleTable::Instance().AbandonMutexesOf, for the thread clean-up. Lock held.
void AbandonMutexesOf(DWORD threadId);

} // namespace win::detail
