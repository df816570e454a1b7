#pragma once

// The event a widget receives when DestroyWindow destroys its handle, after the procedure got WM_DESTROY.
// A window closes for good on it, without asking, as a window does whose native window went away (its
// owner was destroyed, or the handle itself).

#include "platform/export.h"

#include <QEvent>

namespace win {

// The registered type of that event; the same for the whole process.
PLATFORM_EXPORT QEvent::Type WindowDestroyedEventType();

} // namespace win
