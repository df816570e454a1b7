/*
 * Takes a window's XAML text out of a module's resources and hands it to ParseWindow. The module
 * is settled once, in the constructor, either by name or by pointer; Load only tests whether there
 * is one, so a module that was not found shows up later as a null window. The loader holds the
 * module by plain pointer and does not own it, so the module has to outlive the loader.
 */
#include "services/resource_loaders/c_dll_embedded_resource_loader.h"

#include "platform/runtime/exceptions.h"
#include "platform/runtime/module.h"
#include "platform/runtime/modules.h"
#include "platform/ui/window.h"
#include "platform/win/debug_output.h"

namespace TevWpfResourceLoader {

namespace {

const QString FrameworkModuleName = QStringLiteral("Formloom");

void Report(const QString& text) {
    const std::wstring wide = QString(text + QLatin1Char('\n')).toStdWString();
    win::OutputDebugStringW(wide.c_str());
}

QString FromWide(const wchar_t* text) {
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

CDllEmbeddedResourceLoader::CDllEmbeddedResourceLoader(const wchar_t* assemblyBaseName,
                                                       const wchar_t* resourceName)
    : m_resourceName(FromWide(resourceName)) {
    const QString name = runtime::Modules::NormalizedName(FromWide(assemblyBaseName));
    try {
        // When this throws, the assignment does not happen and m_assembly keeps the null from its
        // member initialiser.
        m_assembly = &runtime::Modules::Load(name);
    } catch (const runtime::FileNotFoundException& e) {
        Report(e.Message());
    }
}

CDllEmbeddedResourceLoader::CDllEmbeddedResourceLoader(const runtime::Module* assembly, QString resourceName)
    : m_assembly(assembly ? assembly : runtime::Modules::Find(FrameworkModuleName)),
      m_resourceName(std::move(resourceName)) {}

CDllEmbeddedResourceLoader::CDllEmbeddedResourceLoader(const runtime::Module* assembly,
                                                       const wchar_t* resourceName)
    : CDllEmbeddedResourceLoader(assembly, FromWide(resourceName)) {}

std::unique_ptr<ui::Window> CDllEmbeddedResourceLoader::Load() {
    // The module is tested up front because both the read and the report of a missing resource
    // dereference it.
    if (m_resourceName.isEmpty() || !m_assembly)
        return nullptr;
    const QString context = QStringLiteral("Reading XAML file embedded resource: %1").arg(m_resourceName);
    const std::optional<QByteArray> xaml = m_assembly->ReadResource(m_resourceName);
    // Only an absent resource stops here; one that exists but is empty goes on to ParseWindow and
    // is judged there.
    if (!xaml) {
        Report(QStringLiteral("%1: the module %2 has no such resource.\n%3")
                   .arg(m_resourceName, m_assembly->Name(), context));
        return nullptr;
    }
    return ParseWindow(*xaml, m_resourceName, context);
}

} // namespace TevWpfResourceLoader
