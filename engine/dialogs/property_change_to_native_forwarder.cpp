#include "engine/dialogs/property_change_to_native_forwarder.h"

#include "platform/runtime/boxing.h"
#include "platform/runtime/members.h"

#include <QMetaProperty>
#include <QObject>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

using NativeCallback = std::function<void(const wchar_t*)>;

struct PropertyChangeToNativeForwarder::Private {
    QPointer<QObject> m_pManagedObjectToObserve;
    std::shared_ptr<NativeCallback> m_pNativeCallback; // shared with the subscriptions, which hold it weakly
    std::vector<runtime::EventSubscription> subscriptions;
};

namespace {
void Forward(const std::weak_ptr<NativeCallback>& callback, const QString& name) {
    if (const std::shared_ptr<NativeCallback> target = callback.lock(); target && *target) {
        const std::wstring text = name.toStdWString();
        (*target)(text.c_str());
    }
}
} // namespace

PropertyChangeToNativeForwarder::PropertyChangeToNativeForwarder(QObject* observed, void* nativeCallback)
    : d(std::make_unique<Private>()) {
    if (nativeCallback)
        d->m_pNativeCallback =
            std::make_shared<NativeCallback>(*static_cast<NativeCallback*>(nativeCallback));
    d->m_pManagedObjectToObserve = observed;
    if (!observed)
        return;
    const std::weak_ptr<NativeCallback> callback = d->m_pNativeCallback;
    const QMetaObject* type = observed->metaObject();
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        if (!property.hasNotifySignal())
            continue;
        const QString name = QString::fromLatin1(property.name());
        d->subscriptions.push_back(
            runtime::Members::Subscribe(observed, QString::fromLatin1(property.notifySignal().name()),
                                        [callback, name](const QVariantList&) { Forward(callback, name); }));
    }
    // An object may also name its changes itself.
    d->subscriptions.push_back(
        runtime::Members::Subscribe(observed, u"PropertyChanged", [callback](const QVariantList& arguments) {
            const std::optional<QString> name =
                arguments.isEmpty() ? std::nullopt : runtime::Unbox<QString>(arguments.front());
            Forward(callback, name.value_or(QString()));
        }));
}

PropertyChangeToNativeForwarder::~PropertyChangeToNativeForwarder() {
    Dispose();
}

void PropertyChangeToNativeForwarder::Dispose() {
    for (runtime::EventSubscription& subscription : d->subscriptions)
        subscription.Disconnect();
    d->subscriptions.clear();
    d->m_pNativeCallback.reset();
    d->m_pManagedObjectToObserve.clear();
}
