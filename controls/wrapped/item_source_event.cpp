/*
 * Reserves one Qt event type on first use and returns it ever after.
 */
#include "controls/wrapped/item_source_event.h"

namespace KorvaneWpfControls {

QEvent::Type ItemSourceEvent::EventType() {
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace KorvaneWpfControls
