#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's basis module, loaded by name ("TevKor_BasisModule.dll").
extern "C" {
// The number of the projection selected in the current view (1 plan, 2 front, 3 side, 4 isometric).
TEVKOR_EXPORT int getSelectedMOKProjektionNr();
// Selects a projection; numbers outside 1 to 4 are ignored.
TEVKOR_EXPORT void setSelectedMOKProjektionNr(int projection);
}
