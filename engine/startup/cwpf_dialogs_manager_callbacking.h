#pragma once

#include "engine/startup/channel_events.h"
#include "include/formloom/event_dispatcher.h"

#include <cstdint>
#include <utility>

// The thirteen channel events of the dialog manager, one dispatcher each. Filled in the manager's
// constructor and only read after, so firing from several threads needs no lock.
class CWPFDialogsManagerCallbacking {
public:
    template <unsigned N>
    using Dispatcher = VQ_EventDispatcher<CWPFDialogsManagerCallbacking, VQ_EventType<N, ChannelPayload<N>>>;

    // Adds a handler of event N; returns its id.
    template <unsigned N, class F> std::uint64_t Register(F&& f) {
        return std::get<N>(m_dispatchers).Register(std::forward<F>(f));
    }
    // Calls the handlers of event N with `payload` on the calling thread.
    template <unsigned N> void FireEvent(const ChannelPayload<N>& payload) const {
        std::get<N>(m_dispatchers).FireEvent(payload);
    }

private:
    template <class Sequence> struct DispatchersOf;
    template <unsigned... N> struct DispatchersOf<std::integer_sequence<unsigned, N...>> {
        using type = std::tuple<Dispatcher<N>...>;
    };
    typename DispatchersOf<std::make_integer_sequence<unsigned, kChannelEventCount>>::type m_dispatchers;
};
