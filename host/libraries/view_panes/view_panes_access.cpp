/*
 * Gives the whole process access to the panes host, a scale query and a user option. The host is
 * only borrowed and is null until one is set.
 */
#include "include/tevkor/view_panes.h"

#include <atomic>

namespace ViewPanes {

namespace {

std::atomic<IVPanesHost*> g_host{nullptr};
std::atomic<int> g_userOption{0};

// Asks the pane itself, which keeps its scale.
class PaneScale final : public ITOPScale {
public:
    double GetDisplayScale(IVPane* pane) const override { return pane ? pane->GetDisplayScale() : 0.0; }
};

} // namespace

IVPanesHost* GetVPanesHostInstance() {
    return g_host.load();
}

// Returns the previous host, so a caller can restore it; passing null takes the current one out.
IVPanesHost* SetVPanesHostInstance(IVPanesHost* host) {
    return g_host.exchange(host);
}

ITOPScale* GetTOPScale() {
    static PaneScale scale;
    return &scale;
}

int CMDIPropertiesServices::GetUserOption() {
    return g_userOption.load();
}

void CMDIPropertiesServices::SetUserOption(int option) {
    g_userOption.store(option);
}

} // namespace ViewPanes
