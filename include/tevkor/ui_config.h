#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's user-interface configuration: the window ids that command events carry in WM_COMMAND.

// The window id of a command event; -1 when the event has none.
TEVKOR_EXPORT int GetWinIDFromEventID(int eventId);
// The command event of a window id; -1 when none has it.
TEVKOR_EXPORT int GetEventIDFromWinID(int winId);
// Gives a command event another window id (-1: none), as the user's configuration may; returns the one
// before.
TEVKOR_EXPORT int SetWinIDForEventID(int eventId, int winId);
