#include "platform/runtime/type_registry.h"

#include <QHash>
#include <QReadWriteLock>

#include <memory>

namespace runtime {

namespace {

struct Registry {
    QReadWriteLock lock;
    // Entries are never moved once made, so pointers handed out stay valid until their module unloads.
    QHash<QString, std::shared_ptr<TypeInfo>> byName;
    QHash<const QMetaObject*, std::shared_ptr<TypeInfo>> byMeta;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

} // namespace

void TypeRegistry::Register(TypeInfo info) {
    auto& r = Types();
    QWriteLocker lock(&r.lock);
    auto entry = std::make_shared<TypeInfo>(std::move(info));
    r.byName.insert(entry->FullName(), entry);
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
            r.byMeta.remove(it.value()->meta);
            it = r.byName.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace runtime
