#pragma once

#include "platform/export.h"

#include <QString>

namespace ui {

class FrameworkElement;

// How a routed event travels: from the root down to the source (tunnel, the Preview events), from the
// source up to the root (bubble), or to the source only (direct).
enum class RoutingStrategy { Tunnel, Bubble, Direct };

// One declared routed event, a static object like a dependency property.
class PLATFORM_EXPORT RoutedEvent {
public:
    RoutedEvent(const char* name, RoutingStrategy strategy)
        : m_name(QString::fromLatin1(name)), m_strategy(strategy) {}
    RoutedEvent(const RoutedEvent&) = delete;
    RoutedEvent& operator=(const RoutedEvent&) = delete;

    const QString& Name() const { return m_name; }
    RoutingStrategy Strategy() const { return m_strategy; }

private:
    QString m_name;
    RoutingStrategy m_strategy;
};

// What every routed event's handlers are told. `source` is the element the route is raised for
// (and stays so along the route); `handled` stops handlers that did not ask for handled events too.
struct PLATFORM_EXPORT RoutedEventArgs {
    explicit RoutedEventArgs(const RoutedEvent* e = nullptr) : routedEvent(e) {}
    virtual ~RoutedEventArgs() = default;
    const RoutedEvent* routedEvent;
    FrameworkElement* source = nullptr;
    FrameworkElement* originalSource = nullptr;
    bool handled = false;
};

} // namespace ui
