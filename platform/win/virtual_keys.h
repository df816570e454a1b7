#pragma once

#include "platform/export.h"

namespace win {

// The Windows virtual-key code of a Qt key (letters and digits are their capitals, Enter 13, Escape 27,
// Delete 46, F1 112...); 0 when it has none.
PLATFORM_EXPORT unsigned VirtualKeyFromQtKey(int qtKey);

} // namespace win
