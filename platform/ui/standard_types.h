#pragma once

#include "platform/export.h"

namespace ui {

// Registers the standard elements under their XAML names (empty namespace) and the text conversions of
// our value types. Safe to call more than once; the first Application calls it.
PLATFORM_EXPORT void RegisterStandardTypes();

} // namespace ui
