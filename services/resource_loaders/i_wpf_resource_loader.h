#pragma once

#include "include/formloom/formloom_export.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace ui {
class Window;
}

namespace TevWpfResourceLoader {

// Turns one form of a converted window's XAML into a window. A loader never throws: every failure is
// written to the debug output and yields no window, so that the caller can try the next source.
class FORMLOOM_EXPORT IWpfResourceLoader {
public:
    virtual ~IWpfResourceLoader();
    // The window, owned by the caller; null on any failure.
    virtual std::unique_ptr<ui::Window> Load() = 0;

    // Reads `xaml` and keeps the root when it is a window. A parse error, an exception of a created object
    // or a root that is no window is written to the debug output as "<source>(<line>): <reason>" followed
    // by `context` (when not empty) and gives null.
    static std::unique_ptr<ui::Window> ParseWindow(const QByteArray& xaml, const QString& source,
                                                   const QString& context = {});
};

} // namespace TevWpfResourceLoader
