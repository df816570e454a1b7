#pragma once

#include "include/tevkor/tevkor_export.h"

// Switches of the host's edition that decide which folders the file dialogs offer.

// Non-zero when the office standard is a place to save into (the default).
TEVKOR_EXPORT int lzdarf3();
// Non-zero when the examples are left out of the places (off by default).
TEVKOR_EXPORT int sxyz84();
// Sets both switches (the edition does at start-up; tests too).
TEVKOR_EXPORT void SetEditionFlags(int officeStandardWritable, int examplesHidden);
