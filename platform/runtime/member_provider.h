#pragma once

#include "platform/export.h"
#include "platform/runtime/event_subscription.h"
#include "platform/runtime/member_info.h"

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QMetaObject;
class QObject;

namespace runtime {

// Members that the meta-object does not declare, supplied by a higher layer (the dependency properties
// of the element layer). Members asks the meta-object first and the providers after it, in the order they
// were added. Providers are called from any thread that calls Members and must be thread-safe.
class PLATFORM_EXPORT MemberProvider {
public:
    virtual ~MemberProvider() = default;
    // The value of member `name` of `target`; nullopt when this provider has no such member.
    virtual std::optional<QVariant> Read(const QObject& target, QStringView name) const = 0;
    // Writes member `name`; false when this provider has no such member. May throw ArgumentException
    // for a value of the wrong type.
    virtual bool Write(QObject& target, QStringView name, const QVariant& value) const = 0;
    // Appends the members this provider supplies for objects of `type`.
    virtual void List(const QMetaObject& type, std::vector<MemberInfo>& members) const = 0;
    // Attaches a handler to event `name`; an empty subscription when this provider has no such event.
    virtual EventSubscription Subscribe(QObject& source, QStringView name,
                                        const std::function<void(const QVariantList&)>& handler) const {
        (void)source;
        (void)name;
        (void)handler;
        return {};
    }
};

} // namespace runtime
