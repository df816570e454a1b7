#pragma once

#include "include/tevkor/event_dispatcher.h"
#include "include/tevkor/tevkor_export.h"

#include <cstdint>
#include <utility>

// Numbers of the host callback centre's events that the framework fires.
enum TevKorCallbackEvent : unsigned {
    MainViewToolbarChanged = 86,    // payload: int, the status or layout change
    RenderParameterSetDeleted = 97, // payload: unsigned 64-bit id of the deleted set
};

// The host's general callback centre (TevKor_GeneralUtils). Used on the GUI thread.
class TEVKOR_EXPORT TevKor_CallbackCenter
    : private VQ_EventDispatcher<TevKor_CallbackCenter, VQ_EventType<MainViewToolbarChanged, int>>,
      private VQ_EventDispatcher<TevKor_CallbackCenter,
                                 VQ_EventType<RenderParameterSetDeleted, std::uint64_t>> {
public:
    // The process's centre.
    static TevKor_CallbackCenter& Instance();

    // Adds a handler of event N (86 or 97); returns its id.
    template <unsigned N, class F> std::uint64_t Register(F&& f) {
        return Dispatcher<N>().Register(std::forward<F>(f));
    }
    // Calls the handlers of event N with `payload`.
    template <unsigned N, class P> void FireEvent(const P& payload) const {
        Dispatcher<N>().FireEvent(payload);
    }

private:
    template <unsigned N> struct PayloadOf;
    template <unsigned N>
    using DispatcherOf =
        VQ_EventDispatcher<TevKor_CallbackCenter, VQ_EventType<N, typename PayloadOf<N>::type>>;
    template <unsigned N> DispatcherOf<N>& Dispatcher() { return static_cast<DispatcherOf<N>&>(*this); }
    template <unsigned N> const DispatcherOf<N>& Dispatcher() const {
        return static_cast<const DispatcherOf<N>&>(*this);
    }
};

template <> struct TevKor_CallbackCenter::PayloadOf<MainViewToolbarChanged> { using type = int; };
template <> struct TevKor_CallbackCenter::PayloadOf<RenderParameterSetDeleted> {
    using type = std::uint64_t;
};
