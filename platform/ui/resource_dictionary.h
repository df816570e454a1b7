#pragma once

#include "platform/export.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QMetaObject;

namespace ui {

// Keyed resources of an element, a window or the application: brushes, styles, templates, converters.
// Implicit styles and templates are stored under TypeKey(type).
class PLATFORM_EXPORT ResourceDictionary {
public:
    // The key under which a style or template applies to every element of `type`.
    static QString TypeKey(const QMetaObject* type);
    static QString TypeKey(const QString& typeName);

    void Insert(const QString& key, const QVariant& value);
    bool Remove(const QString& key);
    bool Contains(const QString& key) const;
    // Own entries first, then the merged dictionaries, the last merged one first. Invalid when absent.
    QVariant Find(const QString& key) const;
    bool IsEmpty() const;
    int Count() const { return int(m_entries.size()); }
    QStringList Keys() const;

    void Merge(std::shared_ptr<const ResourceDictionary> dictionary);
    const std::vector<std::shared_ptr<const ResourceDictionary>>& MergedDictionaries() const {
        return m_merged;
    }

    // Where the dictionary was loaded from, when it came from a resource or file ("Source").
    QString Source() const { return m_source; }
    void SetSource(const QString& source) { m_source = source; }

private:
    QHash<QString, QVariant> m_entries;
    std::vector<std::shared_ptr<const ResourceDictionary>> m_merged;
    QString m_source;
};

// The resources every element falls back to: the application's (the theme dictionaries merge here).
PLATFORM_EXPORT ResourceDictionary& ApplicationResources();

} // namespace ui

Q_DECLARE_METATYPE(std::shared_ptr<ui::ResourceDictionary>)
