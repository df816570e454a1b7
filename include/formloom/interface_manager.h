#pragma once

#include "include/tevkor/interface_registry.h"

#include <memory>

// The framework's side of the host interface manager: a static class factory to publish an object, and
// the templates that obtain host objects by object-id tag (include/formloom/object_ids.h).
namespace VQ_InterfaceManager {

// Publishes `Class` under `OBJID` for as long as the factory object lives. Declare one at file scope in the
// class's source file; its construction registers, its destruction at exit unregisters.
template <class Class, class OBJID> class CObjFactory final : public IObjFactory {
public:
    CObjFactory() { RegisterClassFactory(OBJID::uuid(), this); }
    ~CObjFactory() { UnregisterClassFactory(OBJID::uuid()); }
    CObjFactory(const CObjFactory&) = delete;
    CObjFactory& operator=(const CObjFactory&) = delete;

    // A new default-constructed `Class`.
    void* AcquireInstance() override { return new Class(); }
    // Deletes an instance made by AcquireInstance through the published interface's virtual destructor.
    void ReleaseInstance(void* instance) override {
        if (instance)
            delete static_cast<typename OBJID::Interface*>(static_cast<Class*>(instance));
    }
};

namespace detail {
// The id copied once, thread-safely, on first use.
template <class OBJID> const GUID& IdOf() {
    static const GUID id = OBJID::uuid();
    return id;
}
} // namespace detail

// A new instance of the host object, or null when nobody published it.
template <class OBJID, class I = typename OBJID::Interface> I* CreateInstance() {
    void* p = nullptr;
    VQ_InterfaceManager::CreateInstance(&p, detail::IdOf<OBJID>());
    return static_cast<I*>(p);
}

// Stores a new instance in `*out`; true when there is one.
template <class OBJID, class I> bool CreateInstance(I** out) {
    *out = CreateInstance<OBJID, I>();
    return *out != nullptr;
}

// Hands the instance back to its factory; true when accepted.
template <class OBJID, class I> bool DestroyInstance(I* instance) {
    return VQ_InterfaceManager::DestroyInstance(instance, detail::IdOf<OBJID>());
}

// Hands `*instance` back; on success the caller's pointer becomes null, otherwise it stays.
template <class OBJID, class I> bool DestroyInstance(I** instance) {
    if (!VQ_InterfaceManager::DestroyInstance(*instance, detail::IdOf<OBJID>()))
        return false;
    *instance = nullptr;
    return true;
}

// True when somebody publishes the object.
template <class OBJID> bool IsValid() {
    return VQ_InterfaceManager::IsValid(detail::IdOf<OBJID>());
}

// A new instance that is handed back to its factory when the last owner goes.
template <class OBJID, class I = typename OBJID::Interface> std::shared_ptr<I> CreateShared() {
    return std::shared_ptr<I>(CreateInstance<OBJID, I>(),
                              [](I* p) { VQ_InterfaceManager::DestroyInstance(p, detail::IdOf<OBJID>()); });
}

} // namespace VQ_InterfaceManager
