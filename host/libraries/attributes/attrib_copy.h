#pragma once

#include "include/tevkor/attributes.h"

// Makes `target` a copy of `source` (number, type and value; a text is copied). Both must be non-null.
void CopyAttribValue(Attrib19er_t* target, const Attrib19er_t* source);
