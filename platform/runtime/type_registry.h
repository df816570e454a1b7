#pragma once

#include "platform/export.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QMetaObject;
class QObject;

namespace runtime {

// A type that can be created and inspected by name: what XAML, late-bound calls and plug-in modules use.
struct TypeInfo {
    QString clrNamespace; // e.g. "KorvaneWpfControls"; empty for the standard elements
    QString name;         // the class name XAML and callers use, e.g. "KorvaneEditBox"
    const QMetaObject* meta = nullptr;
    std::function<QObject*()> create; // null for types that cannot be created by name
    QString module;                   // the module (assembly) that registered it; empty for the platform

    QString FullName() const {
        return clrNamespace.isEmpty() ? name : clrNamespace + QLatin1Char('.') + name;
    }
};

// Process-wide table of named types. Registration happens at module load; lookups are thread-safe.
class PLATFORM_EXPORT TypeRegistry {
public:
    // Registers a type; a second registration of the same full name replaces the first.
    static void Register(TypeInfo info);
    // Registers T, created with its default constructor.
    template <class T>
    static void Register(const QString& clrNamespace, const QString& name, const QString& module = {}) {
        Register(TypeInfo{clrNamespace, name, &T::staticMetaObject,
                          [] { return static_cast<QObject*>(new T); }, module});
    }
    // By full name ("KorvaneWpfControls.KorvaneEditBox") or by namespace and name.
    static const TypeInfo* Find(const QString& fullName);
    static const TypeInfo* Find(const QString& clrNamespace, const QString& name);
    // By meta-object: the registered entry whose meta-object is exactly `meta`.
    static const TypeInfo* Find(const QMetaObject* meta);
    // Removes every type a module registered (when it unloads).
    static void RemoveModule(const QString& module);

    // Every type a module registered, in no particular order.
    static std::vector<const TypeInfo*> OfModule(const QString& module);
    // Creates a type by full name with its registered factory. Null when the name is unknown or the type
    // cannot be created by name; the caller owns the result.
    static std::unique_ptr<QObject> Create(const QString& fullName);
    // Whether objects of `type` may stand where `base` is expected: the same class or a subclass. False when
    // either is null.
    static bool IsAssignableTo(const QMetaObject* type, const QMetaObject* base);
};

} // namespace runtime
