/*
 * Registers each property as it is constructed, converts values to its type and answers lookups by
 * name, owner or index. All functions share one table and take its mutex, except Convert, which
 * reads only the property itself.
 */
#include "platform/ui/dependency_property.h"

#include <QHash>
#include <QMetaObject>
#include <QMutex>

#include <deque>

namespace ui {

namespace {

// Every declared property, by index. Properties are static objects declared during library start-up, so
// the table only grows and never moves an entry.
struct PropertyTable {
    QMutex mutex;
    std::deque<const DependencyProperty*> byIndex;
    QHash<const QMetaObject*, std::vector<const DependencyProperty*>> byOwner;
};

// Built on first use, so a static property in any source file can register itself whatever order
// the files are initialised in.
PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

} // namespace

DependencyProperty::DependencyProperty(const char* name, const QMetaObject* owner, QMetaType type,
                                       QVariant defaultValue, PropertyOption options, ChangedCallback changed,
                                       CoerceCallback coerce)
    : m_name(QString::fromLatin1(name)), m_owner(owner), m_type(type), m_default(std::move(defaultValue)),
      m_options(options), m_changed(std::move(changed)), m_coerce(std::move(coerce)) {
    auto& table = Table();
    QMutexLocker lock(&table.mutex);
    // The index is the size before the push, under the same lock, so FromIndex(p.Index()) gives
    // back p.
    m_index = int(table.byIndex.size());
    table.byIndex.push_back(this);
    table.byOwner[owner].push_back(this);
}

bool DependencyProperty::Convert(QVariant& value) const {
    // An invalid or nullptr variant passes unconverted, even for an int property.
    if (AcceptsAnyType() || !value.isValid() || value.metaType() == m_type ||
        value.metaType() == QMetaType::fromType<std::nullptr_t>())
        return true;
    // Works on a copy because a failed QVariant conversion clears the variant. For an int property
    // the text "12" becomes 12, while "abc" stays as it was.
    QVariant converted = value;
    if (!converted.convert(m_type))
        return false;
    value = std::move(converted);
    return true;
}

const DependencyProperty* DependencyProperty::Find(const QMetaObject* type, QStringView name) {
    auto& table = Table();
    QMutexLocker lock(&table.mutex);
    // Goes from the derived type upwards, so a derived declaration hides a base one of the same
    // name.
    for (const QMetaObject* t = type; t; t = t->superClass()) {
        auto it = table.byOwner.constFind(t);
        if (it == table.byOwner.cend())
            continue;
        for (const DependencyProperty* p : *it) {
            if (p->Name() == name)
                return p;
        }
    }
    return nullptr;
}

std::vector<const DependencyProperty*> DependencyProperty::DeclaredBy(const QMetaObject* owner) {
    auto& table = Table();
    QMutexLocker lock(&table.mutex);
    return table.byOwner.value(owner);
}

const DependencyProperty* DependencyProperty::FromIndex(int index) {
    auto& table = Table();
    QMutexLocker lock(&table.mutex);
    if (index < 0 || index >= int(table.byIndex.size()))
        return nullptr;
    return table.byIndex[size_t(index)];
}

} // namespace ui
