/*
 * Keeps the table that turns kernel handles into shared objects, plus a second index from name to
 * object. The handle table holds owning references and the name index weak ones, so a name alone
 * keeps nothing alive. Callers hold KernelLock() throughout, as nothing here locks.
 */
#include "platform/win/kernel_object.h"

#include "platform/win/thread_state.h"

namespace win::detail {

namespace {
// Kernel handles live in their own range, apart from window handles.
constexpr ULONG_PTR FirstHandle = 0x4000000;
constexpr ULONG_PTR HandleStep = 4;
} // namespace

HandleTable& HandleTable::Instance() {
    static auto* table = new HandleTable; // outlives thread-local clean-up at exit
    return *table;
}

HANDLE HandleTable::Add(std::shared_ptr<KernelObject> object) {
    // The first handle is 0x4000000 and the second 0x4000004; m_next only grows, so a closed value
    // stays stale.
    const ULONG_PTR id = FirstHandle + HandleStep * m_next++;
    m_objects.emplace(id, std::move(object));
    return reinterpret_cast<HANDLE>(id);
}

std::shared_ptr<KernelObject> HandleTable::Find(HANDLE handle) const {
    const auto it = m_objects.find(reinterpret_cast<ULONG_PTR>(handle));
    return it == m_objects.end() ? nullptr : it->second;
}

bool HandleTable::Close(HANDLE handle) {
    const auto it = m_objects.find(reinterpret_cast<ULONG_PTR>(handle));
    if (it == m_objects.end())
        return false;
    // Copied first, since erasing may destroy the object that holds the name.
    const QString name = it->second->name;
    m_objects.erase(it);
    if (!name.isEmpty()) {
        const auto named = m_named.find(name);
        // A second handle to the same object keeps the weak entry alive, so the name stays
        // findable until the last reference goes.
        if (named != m_named.end() && named->second.expired())
            m_named.erase(named);
    }
    return true;
}

std::shared_ptr<KernelObject> HandleTable::FindNamed(const QString& name) const {
    const auto it = m_named.find(name);
    return it == m_named.end() ? nullptr : it->second.lock();
}

void HandleTable::AddNamed(const std::shared_ptr<KernelObject>& object) {
    m_named[object->name] = object;
}

void HandleTable::AbandonMutexesOf(DWORD threadId) {
    bool any = false;
    for (auto& [id, object] : m_objects) {
        if (object->kind == KernelObject::Kind::Mutex && object->owner == threadId) {
            object->owner = 0;
            object->recursion = 0;
            object->abandoned = true;
            any = true;
        }
    }
    // One wake after the loop lets waiters see all the freed mutexes together.
    if (any)
        ThreadState::WakeWaiters();
}

void AbandonMutexesOf(DWORD threadId) {
    HandleTable::Instance().AbandonMutexesOf(threadId);
}

} // namespace win::detail
