#pragma once

#include "platform/export.h"
#include "platform/ui/event.h"

namespace ui {

// Thread-modal state of the GUI thread: a modal loop (a window shown with ShowDialog, or any code that
// runs one) raises EnterThreadModal before it starts and LeaveThreadModal after it ends. GUI thread only.
class PLATFORM_EXPORT ComponentDispatcher {
public:
    static Event<>& EnterThreadModal();
    static Event<>& LeaveThreadModal();
    // True while at least one modal loop runs.
    static bool IsThreadModal();

    // Raises EnterThreadModal now and LeaveThreadModal when it goes, also when the loop ends by an
    // exception.
    class PLATFORM_EXPORT ModalScope {
    public:
        ModalScope();
        ~ModalScope();
        ModalScope(const ModalScope&) = delete;
        ModalScope& operator=(const ModalScope&) = delete;
    };
};

} // namespace ui
