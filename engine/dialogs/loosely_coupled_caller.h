#pragma once

#include "include/formloom/formloom_export.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>

namespace runtime {
struct TypeInfo;
}

// Creates a class of another module from the module's base name and the class's full name, late bound:
// the module is loaded by name from Formloom's folder the first time and stays loaded. Used for every
// dialog creation, for marshallers, and wherever the framework must not link what it creates.
class FORMLOOM_EXPORT LooselyCoupledCaller {
public:
    // An empty caller: no type, no instance.
    LooselyCoupledCaller();
    // Loads `assemblyName` and creates `className` with its public parameterless constructor. A missing
    // module leaves the caller empty; a missing class is reported and leaves it empty; any other error is
    // reported with its whole chain and rethrown.
    LooselyCoupledCaller(const QString& assemblyName, const QString& className);
    ~LooselyCoupledCaller();
    LooselyCoupledCaller(const LooselyCoupledCaller&) = delete;
    LooselyCoupledCaller& operator=(const LooselyCoupledCaller&) = delete;

    // The created instance, or null; the caller keeps it.
    QObject* GetInstanceCreated() const;
    // Hands the created instance over to whoever continues with it; the caller then holds none.
    std::unique_ptr<QObject> TakeInstanceCreated();

    // Calls the public method `methodName`; false without type or instance. A missing method or an
    // exception of the method is shown to the user and gives false.
    bool CallMethod(const QString& methodName, const QVariantList& arguments);
    // The result of the last CallMethod, Set or Get.
    QVariant GetResult() const;
    // Sets a public property; an exception is shown to the user and gives false.
    bool Set(const QString& propertyName, const QVariant& value);
    // A public property's value, or null after an error shown to the user.
    QVariant Get(const QString& propertyName);
    // CallMethod on `caller`; false for a null caller.
    static bool SafeCall(LooselyCoupledCaller* caller, const QString& methodName,
                         const QVariantList& arguments);

    // "{folder}\{name}", with ".dll" appended unless the name ends in it (in any case). Texts keep their
    // Windows form; NativePath turns them into a file name.
    static QString getFullPathForDll(const QString& folder, const QString& name);
    // The path of the module `name` in `folder`: the release build, or else the debug build "{0}D.dll"
    // beside it (whether or not that exists).
    static QString FindAssemblyFullPathFromBaseName(const QString& folder, const QString& name);
    // The same in Formloom's own folder.
    static QString FindAssemblyFullPathFromBaseName(const QString& name);
    // The library file a module path in Windows form stands for: "{folder}\{Name}.dll" is
    // "{folder}/lib{Name}.so".
    static QString NativePath(const QString& modulePath);
    // The folder Formloom's library lies in.
    static QString FormloomFolder();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
