#pragma once

#include "services/resource_loaders/i_wpf_resource_loader.h"

namespace TevWpfResourceLoader {

// A converted window compiled into a module: its XAML is a resource of the module, addressed by the
// relative URI "\<module>;Component\<path>".
class FORMLOOM_EXPORT CDllWpfResourceLoader : public IWpfResourceLoader {
public:
    // An empty `assemblyName` means `xamlPath` is the whole URI.
    CDllWpfResourceLoader(QString assemblyName, QString xamlPath);
    CDllWpfResourceLoader(const wchar_t* assemblyName, const wchar_t* xamlPath);

    // The component read with the XAML reader; null with debug output, ending in "Reading XAML file
    // <path> from Resource <module>", when the module, the resource or the window cannot be had.
    std::unique_ptr<ui::Window> Load() override;

    // The relative URI of a component: the path itself without a module, else "\<module>;Component\<path>".
    static QString ComponentUri(const QString& assemblyName, const QString& xamlPath);

private:
    QString m_assemblyName;
    QString m_xamlPath;
};

} // namespace TevWpfResourceLoader
