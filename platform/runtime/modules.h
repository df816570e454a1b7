#pragma once

#include "platform/export.h"
#include "platform/runtime/module.h"
#include "platform/runtime/type_location.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QObject;

namespace runtime {

// The process's modules, by assembly name. Built-in modules (ModuleRegistration) are known once their
// library is loaded; plug-ins are loaded on demand from "lib<Name>.so". A module stays loaded for the life of
// the process. All functions are thread-safe.
class PLATFORM_EXPORT Modules {
public:
    // The module of that name ("TevKor_DialogLibrary", also "TevKor_DialogLibrary.dll"), loading its
    // plug-in when needed: the library is looked up in the search folders (Locate), opened, and its
    // RuntimeRegisterModule function registers its types. Throws FileNotFoundException when no library of
    // that name exists, BadImageFormatException when it cannot be opened or has no registration function;
    // an exception of the registration function reaches the caller and leaves the module unloaded.
    static Module& Load(const QString& name);
    // The module of that name when it is built in or loaded already; null otherwise. Never loads.
    static Module* Find(const QString& name);
    // Every known module, built-in ones first, then plug-ins in the order they were loaded.
    static std::vector<Module*> Loaded();

    // Creates `fullTypeName` of module `module`, loading the module when needed. Null when the module has
    // no such type; throws as Load does.
    static std::unique_ptr<QObject> CreateInstance(const QString& module, const QString& fullTypeName);

    // The folders searched, in order: the platform library's folder, the executable's
    // folder, then the library run path (RUNPATH, LD_LIBRARY_PATH, system folders). Relative entries are
    // dropped: a module is never taken from the working folder.
    static QStringList SearchFolders();
    // The full path of the library of module `name`, or empty.
    static QString Locate(const QString& name);

    // The module name without a ".dll" ending (any case): texts keep their form, the name does not.
    static QString NormalizedName(QStringView name);
    // The library file names tried for a module, in order: "lib<Name>.so", then the debug build's
    // "lib<Name>D.so".
    static QStringList FileNames(QStringView name);
};

} // namespace runtime
