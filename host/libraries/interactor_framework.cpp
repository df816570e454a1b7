#include "include/tevkor/interactor_framework.h"

namespace Korvane::IFW {

namespace {
Framework::Handler& Current() {
    static Framework::Handler handler;
    return handler;
}
} // namespace

bool Framework::SendInteractorInputEvent(int eventId, const std::vector<int>& data) {
    // A copy: the interactor may end itself while it handles the event.
    const Handler handler = Current();
    return handler && handler(eventId, data);
}

Framework::Handler Framework::SetInteractorInputHandler(Handler handler) {
    Handler old = std::move(Current());
    Current() = std::move(handler);
    return old;
}

} // namespace Korvane::IFW
