#pragma once

#include "platform/export.h"

#include <QObject>
#include <QPointer>

namespace runtime {

// A handler attached to an event by name. The subscription is a token, not an owner: the handler stays
// attached until Disconnect or until the event's source is destroyed. Copies name the same subscription.
class PLATFORM_EXPORT EventSubscription {
public:
    EventSubscription() = default;
    // Wraps the object that carries the handler; destroying that object detaches the handler.
    explicit EventSubscription(QObject* sink) : m_sink(sink) {}

    // Whether the handler is still attached.
    bool IsConnected() const { return !m_sink.isNull(); }
    explicit operator bool() const { return IsConnected(); }
    // Detaches the handler; safe to call from inside the handler itself and more than once.
    void Disconnect();

private:
    QPointer<QObject> m_sink;
};

} // namespace runtime
