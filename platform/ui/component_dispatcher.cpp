/*
 * Counts running modal loops and announces the start and end of each.
 */
#include "platform/ui/component_dispatcher.h"

namespace ui {

namespace {
int g_modalDepth = 0; // GUI thread only
}

Event<>& ComponentDispatcher::EnterThreadModal() {
    static Event<> event;
    return event;
}

Event<>& ComponentDispatcher::LeaveThreadModal() {
    static Event<> event;
    return event;
}

bool ComponentDispatcher::IsThreadModal() {
    return g_modalDepth > 0;
}

ComponentDispatcher::ModalScope::ModalScope() {
    // Counted before the event, so its handlers already see IsThreadModal as true.
    ++g_modalDepth;
    EnterThreadModal().Raise();
}

ComponentDispatcher::ModalScope::~ModalScope() {
    // A nested loop takes 2 to 1, still modal.
    --g_modalDepth;
    LeaveThreadModal().Raise();
}

} // namespace ui
