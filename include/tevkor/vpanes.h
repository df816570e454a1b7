#pragma once

#include "include/tevkor/event_dispatcher.h"
#include "include/tevkor/tevkor_export.h"

#include <cstdint>
#include <utility>

namespace ViewPanes {

// Numbers of the view-panes events.
enum VPanesEvent : unsigned {
    ModalDialogStarts = 14, // a modal dialog is about to be shown
    ModalDialogEnded = 15,  // the modal dialog returned, normally or by an exception
};

// The callback centre of the host's view panes. The views pause their own input handling between events
// 14 and 15. Used on the GUI thread.
class TEVKOR_EXPORT VPanesCallbackCenter
    : private VQ_EventDispatcher<VPanesCallbackCenter, VQ_EventType<ModalDialogStarts, void>>,
      private VQ_EventDispatcher<VPanesCallbackCenter, VQ_EventType<ModalDialogEnded, void>> {
public:
    // The process's centre.
    static VPanesCallbackCenter& Instance();

    // Adds a handler of event N (14 or 15); returns its id.
    template <unsigned N, class F> std::uint64_t Register(F&& f) {
        return Dispatcher<N>().Register(std::forward<F>(f));
    }
    // Calls the handlers of event N (14 or 15).
    template <unsigned N> void FireEvent() const { Dispatcher<N>().FireEvent(); }

private:
    template <unsigned N>
    using DispatcherOf = VQ_EventDispatcher<VPanesCallbackCenter, VQ_EventType<N, void>>;
    template <unsigned N> DispatcherOf<N>& Dispatcher() { return static_cast<DispatcherOf<N>&>(*this); }
    template <unsigned N> const DispatcherOf<N>& Dispatcher() const {
        return static_cast<const DispatcherOf<N>&>(*this);
    }
};

} // namespace ViewPanes
