#pragma once

#include "include/tevkor/tevkor_export.h"

// The classic controls' reading of a value field's text as a plain number.

// True with `value` set when `text` is a number, or with `allowExpression` an arithmetic expression
// ("2*3+1"); with `currentCulture` the culture's decimal comma is read as well as the point. False, with
// `value` unchanged, for a null, empty, non-finite or malformed text.
TEVKOR_EXPORT bool GetEditValueFromString(const wchar_t* text, double* value, bool allowExpression,
                                          bool currentCulture);
