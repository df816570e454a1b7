#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's classic-controls library: the text functions the framework's localisation uses.

// The whole text of `textId`, lines separated by '\n'; empty when none. `parameter` is reserved (null).
TEVKOR_EXPORT void GetKorvplotText(std::wstring& text, unsigned textId, const void* parameter);
// The single-line form of `textId`. `moduleTextFlag` is 1 for module texts (ids above 1000000), else 0;
// both kinds are served from the same tables.
TEVKOR_EXPORT void GetKorvplotTextSingleLine(std::wstring& text, unsigned textId, const void* parameter,
                                             int moduleTextFlag);
// The whole text with every "%s" replaced by `variable` (null counts as empty), cut to at most
// `maxTextLength - 1` characters as a host buffer of that size would hold it.
TEVKOR_EXPORT void GetKorvplotTextWithVariableMaxTextLength(std::wstring& text, unsigned textId,
                                                            int maxTextLength, const wchar_t* variable);

// Reads a number the user typed, in either decimal mark. With `expression` an arithmetic expression is
// accepted too; with `quiet` a text that does not parse shows no message (without it, the host's message
// for an incorrect number). False, with `value` unchanged, for a text that does not parse or a null value.
TEVKOR_EXPORT bool GetEditValueFromString(const wchar_t* text, double* value, bool expression, bool quiet);
