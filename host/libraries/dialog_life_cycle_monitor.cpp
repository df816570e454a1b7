#include "include/tevkor/dialog_life_cycle_monitor.h"

#include <algorithm>
#include <vector>

namespace {

struct Registration {
    DialogLifeCycleMonitor::Token token;
    const void* window;
    std::function<void()> onClosed;
};

struct Monitor {
    std::vector<Registration> registrations;
    DialogLifeCycleMonitor::Token next = 0;
};

Monitor& State() {
    static Monitor monitor;
    return monitor;
}

} // namespace

DialogLifeCycleMonitor::Token DialogLifeCycleMonitor::Register(const void* window,
                                                               std::function<void()> onClosed) {
    if (!window || !onClosed)
        return 0;
    Monitor& m = State();
    const Token token = ++m.next;
    m.registrations.push_back({token, window, std::move(onClosed)});
    return token;
}

void DialogLifeCycleMonitor::Unregister(Token token) {
    auto& r = State().registrations;
    r.erase(std::remove_if(r.begin(), r.end(), [token](const Registration& x) { return x.token == token; }),
            r.end());
}

void DialogLifeCycleMonitor::OnWindowClosed(const void* window) {
    // Take the window's registrations out first: a handler may register or unregister others.
    auto& r = State().registrations;
    std::vector<Registration> closing;
    for (auto it = r.begin(); it != r.end();) {
        if (it->window == window) {
            closing.push_back(std::move(*it));
            it = r.erase(it);
        } else {
            ++it;
        }
    }
    for (Registration& registration : closing)
        registration.onClosed();
}

int DialogLifeCycleMonitor::RegisteredFor(const void* window) {
    const auto& r = State().registrations;
    return int(
        std::count_if(r.begin(), r.end(), [window](const Registration& x) { return x.window == window; }));
}
