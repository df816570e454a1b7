/*
 * Resolves string keys to resources, first in a dictionary's own table and then recursively in
 * those merged into it. TypeKey turns a type into such a key.
 */
#include "platform/ui/resource_dictionary.h"

#include <QMetaObject>

namespace ui {

QString ResourceDictionary::TypeKey(const QMetaObject* type) {
    return type ? TypeKey(QString::fromLatin1(type->className())) : QString();
}

QString ResourceDictionary::TypeKey(const QString& typeName) {
    // Class names may carry a C++ namespace; the key uses the plain class name, as XAML writes it.
    const qsizetype colon = typeName.lastIndexOf(QLatin1Char(':'));
    // "ui::Slider" gives "{x:Type Slider}". Without a colon lastIndexOf returns -1, so mid(0)
    // keeps the whole name.
    return QStringLiteral("{x:Type ") + typeName.mid(colon + 1) + QLatin1Char('}');
}

void ResourceDictionary::Insert(const QString& key, const QVariant& value) {
    m_entries.insert(key, value);
}

bool ResourceDictionary::Remove(const QString& key) {
    return m_entries.remove(key) > 0;
}

bool ResourceDictionary::Contains(const QString& key) const {
    // An own entry holding an invalid variant counts as absent, yet it still hides merged entries
    // of that key.
    return Find(key).isValid();
}

QVariant ResourceDictionary::Find(const QString& key) const {
    if (auto it = m_entries.constFind(key); it != m_entries.cend())
        return *it;
    for (auto it = m_merged.rbegin(); it != m_merged.rend(); ++it) {
        QVariant v = (*it)->Find(key);
        if (v.isValid())
            return v;
    }
    return {};
}

bool ResourceDictionary::IsEmpty() const {
    if (!m_entries.isEmpty())
        return false;
    for (const auto& m : m_merged) {
        if (!m->IsEmpty())
            return false;
    }
    return true;
}

QStringList ResourceDictionary::Keys() const {
    // Own keys only; Find may also succeed for keys not listed here.
    return m_entries.keys();
}

void ResourceDictionary::Merge(std::shared_ptr<const ResourceDictionary> dictionary) {
    // Null is dropped here because Find and IsEmpty dereference each merged pointer unchecked.
    if (dictionary)
        m_merged.push_back(std::move(dictionary));
}

ResourceDictionary& ApplicationResources() {
    static ResourceDictionary resources;
    return resources;
}

} // namespace ui
