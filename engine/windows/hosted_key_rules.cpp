#include "engine/windows/hosted_key_rules.h"

#include <algorithm>
#include <array>

namespace KorvaneWpfControls {

std::optional<TabOutDirection> TabOutRequestOf(win::UINT message, win::WPARAM wParam, bool shiftDown) {
    if (message != win::WM_KEYDOWN || wParam != HostedKey::Tab)
        return std::nullopt;
    return shiftDown ? TabOutDirection::Previous : TabOutDirection::Next;
}

bool IsForwardedToHostedChild(win::UINT message, win::WPARAM wParam, bool threadModal,
                              bool directionalNavigationAllowed) {
    static constexpr std::array<win::UINT, 6> kKeys{HostedKey::Up,    HostedKey::Down, HostedKey::Left,
                                                    HostedKey::Right, HostedKey::Home, HostedKey::End};
    return message == win::WM_KEYDOWN && threadModal && !directionalNavigationAllowed &&
           std::find(kKeys.begin(), kKeys.end(), win::UINT(wParam)) != kKeys.end();
}

} // namespace KorvaneWpfControls
