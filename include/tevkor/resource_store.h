#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's resource store: what the framework asks of it.

// The host's display scale factor (1 at 96 dots per inch). `perMonitor` asks for the primary screen's own
// factor rather than the one the host was started with; both are the primary screen's here.
TEVKOR_EXPORT double GetDpiScale(bool perMonitor);
