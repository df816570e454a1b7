#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's pool of pointers handed around by index, so that plain ints can name host objects.

// Stores the pointer and returns its index (0 or more). The pool does not own it.
TEVKOR_EXPORT int put_pointer(void* pointer);
// The pointer stored at the index; null for a free or unknown index.
TEVKOR_EXPORT void* get_pointer(int index);
// Frees the index.
TEVKOR_EXPORT void release_pointer(int index);
