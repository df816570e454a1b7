#include "platform/runtime/event_subscription.h"

namespace runtime {

void EventSubscription::Disconnect() {
    // The sink may be running the handler that asks for this; deleteLater would need an event loop, and
    // the sink copies its handler before calling it, so deleting it here is safe.
    delete m_sink.data();
}

} // namespace runtime
