#pragma once

// The dispatcher templates are shared with the host's callback centres, so they live with the host's headers.
#include "include/tevkor/event_dispatcher.h"
