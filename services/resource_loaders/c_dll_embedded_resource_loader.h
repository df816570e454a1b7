#pragma once

#include "services/resource_loaders/i_wpf_resource_loader.h"

namespace runtime {
class Module;
}

namespace TevWpfResourceLoader {

// A converted window embedded as XAML text in a module, found by its manifest name ("<module>.<path with
// dots>").
class FORMLOOM_EXPORT CDllEmbeddedResourceLoader : public IWpfResourceLoader {
public:
    // The module of that base name, loaded when needed. A module that does not exist is written to the
    // debug output and leaves the loader without module; other failures of loading reach the caller.
    CDllEmbeddedResourceLoader(const wchar_t* assemblyBaseName, const wchar_t* resourceName);
    // A given module; null means the framework's own module ("Formloom"), when it has one.
    CDllEmbeddedResourceLoader(const runtime::Module* assembly, QString resourceName);
    CDllEmbeddedResourceLoader(const runtime::Module* assembly, const wchar_t* resourceName);

    // The resource read with the XAML reader. Null at once for an empty name or without module; a missing
    // resource or a failed read is written to the debug output, followed by "Reading XAML file embedded
    // resource: <name>".
    std::unique_ptr<ui::Window> Load() override;

    // The module the loader reads from; null when there is none.
    const runtime::Module* Assembly() const { return m_assembly; }

private:
    const runtime::Module* m_assembly = nullptr;
    QString m_resourceName;
};

} // namespace TevWpfResourceLoader
