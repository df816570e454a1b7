#pragma once

#include "platform/export.h"
#include "platform/runtime/type_registry.h"

#include <QString>

namespace runtime {

// What a module's registration function is handed: it registers the module's types under the module's
// name. Resources need no registration: a module's Qt resources live under ":/modules/<name>/".
class PLATFORM_EXPORT ModuleRegistrar {
public:
    explicit ModuleRegistrar(QString moduleName) : m_module(std::move(moduleName)) {}

    // Registers T, created with its default constructor, as `clrNamespace`.`name` of this module.
    template <class T> void AddType(const QString& clrNamespace, const QString& name) {
        TypeRegistry::Register<T>(clrNamespace, name, m_module);
    }
    // Registers a described type as this module's.
    void AddType(TypeInfo info) {
        info.module = m_module;
        TypeRegistry::Register(std::move(info));
    }

private:
    QString m_module;
};

// The registration function every module provides.
using ModuleRegisterFunction = void (*)(ModuleRegistrar& registrar);

// The exported name of a plug-in's registration function.
inline constexpr const char ModuleEntryPoint[] = "RuntimeRegisterModule";

} // namespace runtime

// Defines a plug-in's registration function:
//   RUNTIME_PLUGIN_MODULE(registrar) { registrar.AddType<WallDialog>("Korvane.Dialogs", "WallDialog"); }
// The argument names the parameter, so it cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define RUNTIME_PLUGIN_MODULE(registrar)                                                                     \
    extern "C" __attribute__((visibility("default"))) void RuntimeRegisterModule(                            \
        ::runtime::ModuleRegistrar& registrar)
// NOLINTEND(bugprone-macro-parentheses)
