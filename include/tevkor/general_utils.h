#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's general utilities.

// A malloc'ed wide copy of the UTF-8 text `text` in which every escape "%W" followed by four hexadecimal
// digits is replaced by that UTF-16 code unit (two in a row form a surrogate pair). Other text, non-ASCII
// characters included, is kept; an escape without four hex digits stays as written. The caller releases
// the result with free(). Null for a null text.
TEVKOR_EXPORT wchar_t* AllocateStrUnicodeFromAsciiWithWSeq(const char* text);

// The factor from degrees to radians.
TEVKOR_EXPORT double drad();
// The factor from radians to degrees.
TEVKOR_EXPORT double dgrad();
