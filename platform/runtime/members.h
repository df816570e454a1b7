#pragma once

#include "platform/export.h"
#include "platform/runtime/event_subscription.h"
#include "platform/runtime/member_info.h"
#include "platform/runtime/member_provider.h"

#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMetaObject;
class QObject;

namespace runtime {

// Late-bound access to public members by name: Q_PROPERTY properties, Q_INVOKABLE methods and public
// slots, signals as events, then whatever the registered providers add. A missing target, an empty name or
// a missing member gives the neutral answer (nullopt, false, an empty subscription), never an exception.
//
// Values must have the member's exact type (see Fits); a pointer to an object may also stand for a
// pointer to one of its base classes, and any value fits a QVariant member. Nothing converts implicitly:
// a string does not become a number.
class PLATFORM_EXPORT Members {
public:
    // The value of property `name`; nullopt when `target` has no readable property of that name.
    static std::optional<QVariant> Read(const QObject* target, QStringView name);
    // Sets property `name`. False for a missing or read-only property. A null value writes the type's
    // default (a null pointer, 0, an empty text). Throws ArgumentException for a value of another type.
    static bool Write(QObject* target, QStringView name, const QVariant& value);

    // Calls the public method `name` whose parameters the arguments fit, most derived class first. False
    // when there is none; `result` then stays unchanged. `result` receives the return value (an invalid
    // QVariant for void). An exception thrown by the method arrives as TargetInvocationException with the
    // method's exception nested.
    static bool Invoke(QObject* target, QStringView name, const QVariantList& arguments = {},
                       QVariant* result = nullptr);

    // Calls `handler` with the event's arguments whenever `source` emits signal `name` (or a provider's
    // event of that name), on the emitting thread. Subscribe on the source's thread. With a `context`,
    // the handler is also detached when the context is destroyed. Empty when there is no such event.
    static EventSubscription Subscribe(QObject* source, QStringView name,
                                       std::function<void(const QVariantList&)> handler,
                                       QObject* context = nullptr);

    // The public members of `type`: its properties, methods and events, then the providers' members.
    static std::vector<MemberInfo> List(const QMetaObject* type);

    // Whether a value may be passed where `type` is expected, by the rule above.
    static bool Fits(QMetaType type, const QVariant& value);

    // Adds a provider for members that meta-objects do not declare.
    static void AddProvider(std::shared_ptr<const MemberProvider> provider);
    // Removes a provider added before.
    static void RemoveProvider(const MemberProvider* provider);
};

} // namespace runtime
