#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <type_traits>
#include <utility>

// A synchronous multicast event: handlers are called in registration order on the firing thread. Used by
// the framework's call channel and by the host's callback centres. Takes no locks: one dispatcher is used
// by one thread at a time.

// Tag of one event: its number and the payload every handler receives (void for none).
template <unsigned Number, class Payload> struct VQ_EventType {
    static constexpr unsigned EventNumber = Number;
    using EventData = Payload;
};

// The dispatcher of one event type. `Owner` only makes dispatchers of different owners distinct types.
template <class Owner, class EventType, class EventData = typename EventType::EventData>
class VQ_EventDispatcher {
public:
    using Handler = std::function<void(const EventData&)>;

    // Appends `f`; returns its id, 1 for the first handler, never reused.
    template <class F> std::uint64_t Register(F&& f) {
        ++m_counter;
        m_handlers.emplace_back(m_counter, Handler(std::forward<F>(f)));
        return m_counter;
    }
    // Calls every handler with the same payload, first registered first. A handler's exception leaves at
    // once and reaches the caller.
    void FireEvent(const EventData& data) const {
        for (const auto& entry : m_handlers)
            entry.second(data);
    }

private:
    std::list<std::pair<std::uint64_t, Handler>> m_handlers;
    std::uint64_t m_counter = 0;
};

// Events without payload.
template <class Owner, class EventType> class VQ_EventDispatcher<Owner, EventType, void> {
public:
    using Handler = std::function<void()>;

    // Appends `f`; returns its id, 1 for the first handler, never reused.
    template <class F> std::uint64_t Register(F&& f) {
        ++m_counter;
        m_handlers.emplace_back(m_counter, Handler(std::forward<F>(f)));
        return m_counter;
    }
    // Calls every handler, first registered first.
    void FireEvent() const {
        for (const auto& entry : m_handlers)
            entry.second();
    }

private:
    std::list<std::pair<std::uint64_t, Handler>> m_handlers;
    std::uint64_t m_counter = 0;
};
