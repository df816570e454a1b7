#pragma once

#include "include/formloom/formloom_export.h"

#include <QColor>

namespace KorvaneWpfControls {

// The opaque colour of a host colour number: red from bits 16 to 23, green from 8 to 15, blue from 0 to 7.
FORMLOOM_EXPORT QColor IntToColor(int rgb);
// The host's colour number of a colour's red, green and blue; alpha does not count.
FORMLOOM_EXPORT int ColorToInt(const QColor& colour);

} // namespace KorvaneWpfControls
