#pragma once

#include "services/resource_loaders/i_wpf_resource_loader.h"

namespace TevWpfResourceLoader {

// A converted window kept as a loose XAML file.
class FORMLOOM_EXPORT CLooseFileLoader : public IWpfResourceLoader {
public:
    // `path` keeps its Windows form; it is made native when the file is opened.
    explicit CLooseFileLoader(QString path);
    explicit CLooseFileLoader(const wchar_t* path);

    // The file read with the XAML reader; null (with debug output naming the file) when it is missing,
    // unreadable, damaged or has no window as its root.
    std::unique_ptr<ui::Window> Load() override;

private:
    QString m_path;
};

} // namespace TevWpfResourceLoader
