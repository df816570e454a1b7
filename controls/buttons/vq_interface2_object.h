#pragma once

#include "include/formloom/interface_manager.h"

// Holds one host object for the length of a call: made through the interface manager when constructed,
// handed back when destroyed, whichever way the call ends.
template <class OBJID> class VQ_Interface2Object {
public:
    using Interface = typename OBJID::Interface;

    VQ_Interface2Object() {
        if (VQ_InterfaceManager::IsValid<OBJID>())
            m_object = VQ_InterfaceManager::CreateInstance<OBJID>();
    }
    ~VQ_Interface2Object() {
        if (m_object)
            VQ_InterfaceManager::DestroyInstance<OBJID>(m_object);
    }
    VQ_Interface2Object(const VQ_Interface2Object&) = delete;
    VQ_Interface2Object& operator=(const VQ_Interface2Object&) = delete;

    // True when the manager knows the object id and made the object.
    bool isValid() const { return m_object != nullptr; }
    // The object; only while isValid.
    Interface* operator->() const { return m_object; }
    Interface* get() const { return m_object; }

private:
    Interface* m_object = nullptr;
};
