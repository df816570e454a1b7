/*
 * Reads a window's XAML from a module named by a relative component URI. Load builds the URI from
 * the two stored strings, takes it apart again with a regular expression, loads the module and
 * passes the resource text to ParseWindow. Going through the URI lets the same code serve a
 * separate module and path as well as a whole URI given in the path alone. The constructors only
 * store the strings, so a wrong module or path is first noticed in Load.
 */
#include "services/resource_loaders/c_dll_wpf_resource_loader.h"

#include "platform/runtime/exceptions.h"
#include "platform/runtime/module.h"
#include "platform/runtime/modules.h"
#include "platform/ui/window.h"
#include "platform/win/debug_output.h"

#include <QRegularExpression>

namespace TevWpfResourceLoader {

namespace {

void Report(const QString& reason, const QString& path, const QString& assembly) {
    const std::wstring text = QStringLiteral("%1\nReading XAML file %2 from Resource %3\n")
                                  .arg(reason, path, assembly)
                                  .toStdWString();
    win::OutputDebugStringW(text.c_str());
}

} // namespace

CDllWpfResourceLoader::CDllWpfResourceLoader(QString assemblyName, QString xamlPath)
    : m_assemblyName(std::move(assemblyName)), m_xamlPath(std::move(xamlPath)) {}

CDllWpfResourceLoader::CDllWpfResourceLoader(const wchar_t* assemblyName, const wchar_t* xamlPath)
    : CDllWpfResourceLoader(assemblyName ? QString::fromWCharArray(assemblyName) : QString(),
                            xamlPath ? QString::fromWCharArray(xamlPath) : QString()) {}

QString CDllWpfResourceLoader::ComponentUri(const QString& assemblyName, const QString& xamlPath) {
    if (assemblyName.isEmpty())
        return xamlPath;
    return QStringLiteral("\\%1;Component\\%2").arg(assemblyName, xamlPath);
}

std::unique_ptr<ui::Window> CDllWpfResourceLoader::Load() {
    // A component URI names its module; the path inside it is a resource of that module.
    static const QRegularExpression component(QStringLiteral(R"(^[\\/]?([^;\\/]+);component[\\/](.+)$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    const QString uri = ComponentUri(m_assemblyName, m_xamlPath);
    const QRegularExpressionMatch match = component.match(uri);
    // Without a module name the path has to carry the whole URI, so a bare path such as main.xaml
    // ends here.
    if (!match.hasMatch()) {
        Report(QStringLiteral("'%1' names no component of a module.").arg(uri), m_xamlPath, m_assemblyName);
        return nullptr;
    }
    const QString moduleName = match.captured(1);
    const QString path = match.captured(2);
    std::optional<QByteArray> xaml;
    try {
        // Loading and reading share one try block, so a standard exception from either becomes a
        // report and a null window instead of reaching the caller.
        xaml = runtime::Modules::Load(runtime::Modules::NormalizedName(moduleName)).ReadResource(path);
    } catch (const std::exception& e) {
        Report(QString::fromUtf8(e.what()), m_xamlPath, m_assemblyName);
        return nullptr;
    }
    if (!xaml) {
        Report(QStringLiteral("Cannot locate resource '%1'.").arg(path), m_xamlPath, m_assemblyName);
        return nullptr;
    }
    return ParseWindow(
        *xaml, uri, QStringLiteral("Reading XAML file %1 from Resource %2").arg(m_xamlPath, m_assemblyName));
}

} // namespace TevWpfResourceLoader
