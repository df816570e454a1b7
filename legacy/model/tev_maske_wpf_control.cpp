#include "legacy/model/tev_maske_wpf_control.h"

namespace KorvaneWpfControls {

ITevMaskeWpfControl::~ITevMaskeWpfControl() = default;

} // namespace KorvaneWpfControls
