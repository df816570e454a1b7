#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace KorvaneWpfControls {

// Turns a mask as the XAML writer wrote it into loadable XAML of a converted window: localisation
// markers become Localize markup, tool-tip placeholders the ProvideToolTip extension, the root gets its
// class and namespaces, list items and inline button styles go. The file is replaced in one step, so a
// failure leaves the previous file as it was.
class FORMLOOM_EXPORT PostProcessSavedXamlOutput {
public:
    // Cleans the file at `xamlPath` (Windows or native form) in place; `compiledClassWithNamespace` becomes
    // the root's x:Class when not empty. A read or write error shows a message box and gives false.
    static bool ProcessFile(const QString& xamlPath, const QString& compiledClassWithNamespace);
    // Cleans `xaml`, the writer's text, and writes it to `xamlPath`; a write error shows a message box and
    // gives false.
    static bool ProcessText(const QString& xamlPath, const QString& xaml,
                            const QString& compiledClassWithNamespace);
};

} // namespace KorvaneWpfControls
