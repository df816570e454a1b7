#pragma once

#include "include/tevkor/guid.h"
#include "include/tevkor/tevkor_export.h"

// The host's interface manager: modules publish class factories under object ids, and any module asks for
// an instance by id. Every function is safe to call from any thread.
namespace VQ_InterfaceManager {

// A class factory. The manager calls AcquireInstance for each client request and ReleaseInstance when the
// client hands the instance back. Factories are static objects of their modules, never deleted through
// this interface.
class IObjFactory {
public:
    // Returns a new instance of the published object, or null.
    virtual void* AcquireInstance() = 0;
    // Destroys an instance obtained from AcquireInstance; null is ignored.
    virtual void ReleaseInstance(void* instance) = 0;

protected:
    ~IObjFactory() = default;
};

// Publishes `factory` under `id`; false when the id is already taken (the first registration stays).
TEVKOR_EXPORT bool RegisterClassFactory(const GUID& id, IObjFactory* factory);
// Withdraws the factory of `id`; false when none was registered.
TEVKOR_EXPORT bool UnregisterClassFactory(const GUID& id);
// Stores a new instance of `id` in `*out`, or null when nobody published the id; true when one was made.
TEVKOR_EXPORT bool CreateInstance(void** out, const GUID& id);
// Hands `instance` back to the factory of `id` that made it; false when that factory does not know it.
TEVKOR_EXPORT bool DestroyInstance(void* instance, const GUID& id);
// True while a factory is registered for `id`.
TEVKOR_EXPORT bool IsValid(const GUID& id);

} // namespace VQ_InterfaceManager
