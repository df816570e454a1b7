#pragma once

#include "include/formloom/formloom_export.h"

#include <QStringList>

#include <exception>
#include <functional>

namespace WpfGuiHelpers {

// Reports the chain of an exception on the console (standard output).
class FORMLOOM_EXPORT ExceptionHelper {
public:
    // Walks `ex` and the exceptions nested in it, starting at `level`: with `writeToConsole` one line
    // each, indented four blanks a level: type name, " - msg: ", message. Each type name is added to
    // `exTypes` once (a null list is replaced by a list of its own). A XAML parse error that names its
    // document gets a second line, " - URI: " and the document. Back at level 0, when
    // `msgForXamlParseEx` is set and a XAML parse error was in the chain, the user is told "Check language
    // settings.". A null exception does nothing.
    static void IterateExceptions(const std::exception_ptr& ex, bool writeToConsole, bool msgForXamlParseEx,
                                  QStringList* exTypes = nullptr, int level = 0);

    // Installs what tells the user (a message box by default); returns the one it replaces.
    static std::function<void(const QString&)> SetUserNotice(std::function<void(const QString&)> notice);
};

} // namespace WpfGuiHelpers
