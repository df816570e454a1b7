/*
 * Looks up Q_CLASSINFO entries along a chain of meta-objects. ForEachEntry does the walking and
 * fixes the order; Values filters it by exact key, and Value, Flags and MemberValues build on
 * Values, while MembersWith filters by prefix. Nothing is cached, so each call walks the chain
 * again.
 */
#include "platform/runtime/class_attributes.h"

#include <QMetaClassInfo>
#include <QMetaObject>

namespace runtime {

namespace {

constexpr QChar MemberSeparator = QLatin1Char(':');

// Calls `visit(name, value)` for each class-info entry, most derived class first.
template <class Visit> void ForEachEntry(const QMetaObject* type, AttributeLookup lookup, Visit&& visit) {
    for (const QMetaObject* m = type; m; m = m->superClass()) {
        // The count includes inherited entries, so starting at the offset stops base entries from
        // being visited again at each level. With two inherited entries and one own, only index 2
        // is read.
        for (int i = m->classInfoOffset(); i < m->classInfoCount(); ++i) {
            const QMetaClassInfo info = m->classInfo(i);
            visit(QLatin1String(info.name()), QString::fromUtf8(info.value()));
        }
        if (lookup == AttributeLookup::Own)
            break;
    }
}

std::optional<quint64> ParseFlag(const QString& text) {
    bool ok = false;
    // Base 0 lets the prefix choose the base: "0x10" is 16, but "010" is octal and gives 8.
    const quint64 value = text.trimmed().toULongLong(&ok, 0);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

} // namespace

QStringList ClassAttributes::Values(const QMetaObject* type, QStringView name, AttributeLookup lookup) {
    QStringList out;
    ForEachEntry(type, lookup, [&](QLatin1String key, const QString& value) {
        if (key == name)
            out << value;
    });
    return out;
}

std::optional<QString> ClassAttributes::Value(const QMetaObject* type, QStringView name,
                                              AttributeLookup lookup) {
    const QStringList values = Values(type, name, lookup);
    return values.isEmpty() ? std::nullopt : std::optional<QString>(values.front());
}

std::optional<quint64> ClassAttributes::Flags(const QMetaObject* type, QStringView name,
                                              AttributeLookup lookup) {
    const QStringList values = Values(type, name, lookup);
    if (values.isEmpty())
        return std::nullopt;
    quint64 flags = 0;
    // Values "1" and "4" combine to 5. Text that does not parse adds 0, so an attribute with only
    // such values yields 0, not nullopt.
    for (const QString& value : values)
        flags |= ParseFlag(value).value_or(0);
    return flags;
}

QStringList ClassAttributes::MemberValues(const QMetaObject* type, QStringView attribute, QStringView member,
                                          AttributeLookup lookup) {
    const QString key = attribute.toString() + MemberSeparator + member.toString();
    return Values(type, key, lookup);
}

std::vector<std::pair<QString, QString>>
ClassAttributes::MembersWith(const QMetaObject* type, QStringView attribute, AttributeLookup lookup) {
    std::vector<std::pair<QString, QString>> out;
    const QString prefix = attribute.toString() + MemberSeparator;
    ForEachEntry(type, lookup, [&](QLatin1String key, const QString& value) {
        // The separator in the prefix keeps an attribute from matching a longer one that starts
        // alike, and the size test drops keys with no member name. A member declared in both a
        // class and its base appears twice, the derived entry first.
        if (key.startsWith(prefix) && key.size() > prefix.size())
            out.emplace_back(QString(key).mid(prefix.size()), value);
    });
    return out;
}

} // namespace runtime
