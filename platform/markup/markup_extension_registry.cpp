/*
 * Keeps one process-wide table of extension factories and one of static values, both guarded by
 * the same lock. The first access creates the tables and fills in the standard factories, so no
 * separate set-up call is needed.
 */
#include "platform/markup/markup_extension_registry.h"

#include "platform/markup/standard_extensions.h"

#include <QHash>
#include <QReadWriteLock>

namespace markup {

namespace {

const QString Suffix = QStringLiteral("Extension");

struct Registry {
    QReadWriteLock lock;
    QHash<QString, MarkupExtensionFactory> extensions;
    QHash<QString, QVariant> statics;
};

Registry& Extensions() {
    static Registry* registry = [] {
        auto* r = new Registry; // lives as long as the process, like the types it names
        r->extensions = StandardExtensions();
        return r;
    }();
    return *registry;
}

// "LocalizeExtension" becomes "Localize", so both spellings share one entry. The size check keeps
// a name that is just "Extension" from becoming empty.
QString Plain(const QString& name) {
    return name.endsWith(Suffix) && name.size() > Suffix.size() ? name.chopped(Suffix.size()) : name;
}

} // namespace

void MarkupExtensionRegistry::Register(const QString& name, const MarkupExtensionFactory& factory) {
    auto& r = Extensions();
    QWriteLocker lock(&r.lock);
    r.extensions.insert(Plain(name), factory);
}

bool MarkupExtensionRegistry::Unregister(const QString& name) {
    auto& r = Extensions();
    QWriteLocker lock(&r.lock);
    return r.extensions.remove(Plain(name)) > 0;
}

MarkupExtensionFactory MarkupExtensionRegistry::Find(const QString& name) {
    auto& r = Extensions();
    QReadLocker lock(&r.lock);
    // Returns a copy of the factory, so the caller runs it after the lock is released and a
    // factory may itself use the registry.
    return r.extensions.value(Plain(name));
}

void MarkupExtensionRegistry::RegisterStaticValue(const QString& qualifiedName, const QVariant& value) {
    auto& r = Extensions();
    QWriteLocker lock(&r.lock);
    // Static names are stored exactly as given, without the suffix handling of extension names.
    r.statics.insert(qualifiedName, value);
}

QVariant MarkupExtensionRegistry::FindStaticValue(const QString& qualifiedName) {
    auto& r = Extensions();
    QReadLocker lock(&r.lock);
    return r.statics.value(qualifiedName);
}

} // namespace markup
