#pragma once

#include "include/tevkor/button_text.h"
#include "include/tevkor/tevkor_export.h"

#include <string>
#include <string_view>

// The grammar of legacy control format texts ("F10.3;L=Width;MIN=0;MAX=10"), described in
// docs/legacy-format-text.md. The analysis is a pure function: CKorvaneControl only calls it.

// Why an analysis failed.
enum class FormatTextError {
    None,
    Empty,         // no text at all
    BadFormatCode, // the leading code is no kind letter with length and decimals
    UnknownField,  // a key or flag the grammar does not know
    BadValue,      // a value that does not parse or lies outside its range
    TextTooLong,   // a text longer than its field in the record
};

// The result of one analysis: the error, and where in the text it was found (0 when none).
struct FormatTextResult {
    FormatTextError error = FormatTextError::None;
    std::size_t position = 0;
    bool ok() const { return error == FormatTextError::None; }
};

// Fills `record` from the format text. On success every field the text names is written over the
// record's previous contents (start from initButtonText for a fresh record); on failure the record is
// left exactly as it was.
TEVKOR_EXPORT FormatTextResult AnalyseLegacyFormatText(std::u16string_view text, BUTTONTEXT& record);
