#pragma once

#include "platform/export.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QMetaObject;

namespace runtime {

// Whether attributes of base classes count.
enum class AttributeLookup {
    Own,       // only those declared by the class itself
    Inherited, // the class's own, then its base class's, and so on up the chain
};

// Class attributes are Q_CLASSINFO entries. An attribute that may appear several times is simply
// declared several times under one name, each with its own value:
//   Q_CLASSINFO("RequiresResources", "1")
//   Q_CLASSINFO("RequiresResources", "4")
// An attribute of a member is declared on its class under "Attribute:Member":
//   Q_CLASSINFO("VisibleToNativeHandlers:Width", "1")
// Values come most derived class first and, within a class, in declaration order.
class PLATFORM_EXPORT ClassAttributes {
public:
    // All values of attribute `name` on `type`; empty for a null type or a missing attribute.
    static QStringList Values(const QMetaObject* type, QStringView name,
                              AttributeLookup lookup = AttributeLookup::Inherited);
    // The first value of attribute `name`, or nullopt when the class has none.
    static std::optional<QString> Value(const QMetaObject* type, QStringView name,
                                        AttributeLookup lookup = AttributeLookup::Inherited);
    // The bitwise OR of all integer values of a flag attribute (decimal or 0x hexadecimal); nullopt when
    // the class carries no value of that attribute at all. Values that are not integers are skipped.
    static std::optional<quint64> Flags(const QMetaObject* type, QStringView name,
                                        AttributeLookup lookup = AttributeLookup::Inherited);
    // The values of attribute `attribute` on member `member`.
    static QStringList MemberValues(const QMetaObject* type, QStringView attribute, QStringView member,
                                    AttributeLookup lookup = AttributeLookup::Inherited);
    // Every member carrying attribute `attribute`, as (member, value) pairs.
    static std::vector<std::pair<QString, QString>>
    MembersWith(const QMetaObject* type, QStringView attribute,
                AttributeLookup lookup = AttributeLookup::Inherited);
};

} // namespace runtime
