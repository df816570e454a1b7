/*
 * Gives the optional queries and commands a default of nothing, which callers can tell from a real
 * 0 or empty text; control classes override what they can answer.
 */
#include "legacy/model/tev_maske_wpf_control.h"

namespace KorvaneWpfControls {

ITevMaskeWpfControl::~ITevMaskeWpfControl() = default;

std::optional<double> ITevMaskeWpfControl::GetItemValue(std::uint32_t) const {
    return std::nullopt;
}

std::optional<QString> ITevMaskeWpfControl::GetItemText(std::uint32_t) const {
    return std::nullopt;
}

std::optional<int> ITevMaskeWpfControl::GetDboxIndex(int, int) const {
    return std::nullopt;
}

std::optional<int> ITevMaskeWpfControl::SendItemMessage(int, int) {
    return std::nullopt;
}

} // namespace KorvaneWpfControls
