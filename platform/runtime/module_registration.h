#pragma once

#include "platform/export.h"
#include "platform/runtime/module_registrar.h"

#include <vector>

namespace runtime {

// Declares a module built into a library, as a static object of that library:
//   static const runtime::ModuleRegistration s_module{"TevKor_DialogLibrary", &RegisterTypes};
// Construction only links the object into a list; no framework state is touched, so the order of static
// initialisation does not matter. Modules runs the registration function on its first use after that.
// The name and the function must outlive the library's use (a string literal and a plain function).
class PLATFORM_EXPORT ModuleRegistration {
public:
    ModuleRegistration(const char* name, ModuleRegisterFunction registerTypes) noexcept;
    ModuleRegistration(const ModuleRegistration&) = delete;
    ModuleRegistration& operator=(const ModuleRegistration&) = delete;

    const char* Name() const { return m_name; }
    ModuleRegisterFunction Function() const { return m_function; }

    // Takes every registration made since the last call, oldest first (for Modules).
    static std::vector<const ModuleRegistration*> TakePending();

private:
    const char* m_name;
    ModuleRegisterFunction m_function;
    const ModuleRegistration* m_next = nullptr;
};

} // namespace runtime
