#include "include/tevkor/interface_registry.h"

#include <map>
#include <mutex>
#include <set>
#include <utility>

namespace VQ_InterfaceManager {
namespace {

struct GuidOrder {
    bool operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }
};

// Every published factory with the instances it handed out and that are not back yet. A factory is called
// outside the lock, because it may itself ask the manager for objects.
struct Registry {
    std::mutex lock;
    std::map<GUID, IObjFactory*, GuidOrder> factories;
    std::map<GUID, std::set<void*>, GuidOrder> instances;

    static Registry& Instance() {
        static Registry registry;
        return registry;
    }
};

} // namespace

bool RegisterClassFactory(const GUID& id, IObjFactory* factory) {
    if (!factory)
        return false;
    Registry& r = Registry::Instance();
    std::lock_guard guard(r.lock);
    return r.factories.emplace(id, factory).second;
}

bool UnregisterClassFactory(const GUID& id) {
    Registry& r = Registry::Instance();
    std::lock_guard guard(r.lock);
    r.instances.erase(id);
    return r.factories.erase(id) != 0;
}

bool CreateInstance(void** out, const GUID& id) {
    if (!out)
        return false;
    *out = nullptr;
    Registry& r = Registry::Instance();
    IObjFactory* factory = nullptr;
    {
        std::lock_guard guard(r.lock);
        const auto it = r.factories.find(id);
        if (it == r.factories.end())
            return false;
        factory = it->second;
    }
    void* instance = factory->AcquireInstance();
    if (!instance)
        return false;
    {
        std::lock_guard guard(r.lock);
        r.instances[id].insert(instance);
    }
    *out = instance;
    return true;
}

bool DestroyInstance(void* instance, const GUID& id) {
    if (!instance)
        return false;
    Registry& r = Registry::Instance();
    IObjFactory* factory = nullptr;
    {
        std::lock_guard guard(r.lock);
        const auto f = r.factories.find(id);
        const auto i = r.instances.find(id);
        // Only an instance this factory made and that was not handed back already.
        if (f == r.factories.end() || i == r.instances.end() || i->second.erase(instance) == 0)
            return false;
        factory = f->second;
    }
    factory->ReleaseInstance(instance);
    return true;
}

bool IsValid(const GUID& id) {
    Registry& r = Registry::Instance();
    std::lock_guard guard(r.lock);
    return r.factories.count(id) != 0;
}

} // namespace VQ_InterfaceManager
