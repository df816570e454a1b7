/*
 * Holds the registered types in one process-wide table with two indexes, by full name and by
 * meta-object, that share their entries. Registering and removing take the write lock and lookups
 * the read lock. An entry that leaves the indexes moves to a retired list, which is why lookups
 * can return plain pointers that outlast the lock.
 */
#include "platform/runtime/type_registry.h"

#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QReadWriteLock>

#include <memory>

namespace runtime {

namespace {

struct Registry {
    QReadWriteLock lock;
    // Entries are never moved once made, and replaced or removed ones are retired, not freed: pointers
    // handed out stay valid for the life of the process.
    QHash<QString, std::shared_ptr<TypeInfo>> byName;
    // One entry for each meta-object: when a class is registered under two names, the later
    // registration is found here.
    QHash<const QMetaObject*, std::shared_ptr<TypeInfo>> byMeta;
    // Replaced and removed entries stay alive: callers may still hold pointers to them.
    std::vector<std::shared_ptr<TypeInfo>> retired;
};

// The caller holds the write lock and takes care of byName itself. The meta index is cleared only
// if it still points to this entry, since the same class may have been registered under another
// name since.
void Unlink(Registry& r, const std::shared_ptr<TypeInfo>& entry) {
    auto meta = r.byMeta.find(entry->meta);
    if (meta != r.byMeta.end() && meta.value() == entry)
        r.byMeta.erase(meta);
    r.retired.push_back(entry);
}

Registry& Types() {
    static Registry registry;
    return registry;
}

} // namespace

void TypeRegistry::Register(TypeInfo info) {
    auto& r = Types();
    QWriteLocker lock(&r.lock);
    auto entry = std::make_shared<TypeInfo>(std::move(info));
    auto old = r.byName.constFind(entry->FullName());
    if (old != r.byName.cend())
        Unlink(r, old.value());
    r.byName.insert(entry->FullName(), entry);
    // A type without a meta-object can be found by name only.
    if (entry->meta)
        r.byMeta.insert(entry->meta, entry);
}

const TypeInfo* TypeRegistry::Find(const QString& fullName) {
    auto& r = Types();
    QReadLocker lock(&r.lock);
    auto it = r.byName.constFind(fullName);
    return it == r.byName.cend() ? nullptr : it->get();
}

const TypeInfo* TypeRegistry::Find(const QString& clrNamespace, const QString& name) {
    return Find(clrNamespace.isEmpty() ? name : clrNamespace + QLatin1Char('.') + name);
}

const TypeInfo* TypeRegistry::Find(const QMetaObject* meta) {
    auto& r = Types();
    QReadLocker lock(&r.lock);
    auto it = r.byMeta.constFind(meta);
    return it == r.byMeta.cend() ? nullptr : it->get();
}

void TypeRegistry::RemoveModule(const QString& module) {
    auto& r = Types();
    QWriteLocker lock(&r.lock);
    for (auto it = r.byName.begin(); it != r.byName.end();) {
        if (it.value()->module == module) {
            // Unlink copies the shared pointer into the retired list, so it must come before the
            // erase that destroys the one in the map.
            Unlink(r, it.value());
            it = r.byName.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<const TypeInfo*> TypeRegistry::OfModule(const QString& module) {
    auto& r = Types();
    QReadLocker lock(&r.lock);
    std::vector<const TypeInfo*> out;
    for (const auto& entry : std::as_const(r.byName)) {
        if (entry->module == module)
            out.push_back(entry.get());
    }
    return out;
}

std::unique_ptr<QObject> TypeRegistry::Create(const QString& fullName) {
    // Find gives the lock back before it returns, so the factory runs unlocked and a constructor
    // may use the registry itself.
    const TypeInfo* type = Find(fullName);
    if (!type || !type->create)
        return nullptr;
    return std::unique_ptr<QObject>(type->create());
}

bool TypeRegistry::IsAssignableTo(const QMetaObject* type, const QMetaObject* base) {
    return type && base && type->inherits(base);
}

} // namespace runtime
