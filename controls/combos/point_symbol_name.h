#pragma once

#include <QString>

namespace KorvaneWpfControls {

// The name of point symbol `id` in the user-interface language; empty when it has no definition or no name
// in that language.
QString PointSymbolName(int id);

} // namespace KorvaneWpfControls
