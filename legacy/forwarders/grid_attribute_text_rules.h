#pragma once

#include "include/formloom/formloom_export.h"

#include <optional>
#include <string>

namespace NativeCallForwarders {

// How a grid cell's simple attribute becomes text and back. Both directions take the same way, so an edit
// that leaves the shown text as it is leaves the value as it is.
enum class GridTextKind {
    Text,          // a text attribute, as stored
    Integer,       // "%d"
    ColumnFormat,  // the column's own number format
    Length,        // a length in the host's length settings
    ThreeDecimals, // "%.3lf"
    EditValue,     // the host's plain number text
};

// The kind of an attribute of type `type` ('C', 'I', 'R' or none) in a column with or without a usable
// number format.
FORMLOOM_EXPORT GridTextKind SimpleAttributeTextKind(int attribute, int type, bool hasColumnFormat);

// A column's format text split at its one numeric conversion. Format texts come from modules: they are
// never handed to a formatting function as they stand.
struct FORMLOOM_EXPORT GridNumberFormat {
    std::wstring prefix;   // literal text before the conversion, "%%" already made "%"
    std::wstring suffix;   // literal text after it
    std::string directive; // the conversion alone, without a length modifier: "%8.2f", "%d"
    bool integral = false; // d, i or u
};

// The format when it holds exactly one conversion of d, i, u, f, F, e, E, g or G with flags, width and
// precision (an 'l' or 'h' modifier allowed) and otherwise only literal text; nothing for any other text.
FORMLOOM_EXPORT std::optional<GridNumberFormat> ParseGridNumberFormat(const std::wstring& format);
// The value written by the format (culture free).
FORMLOOM_EXPORT std::wstring FormatGridNumber(const GridNumberFormat& format, double value);
// The number in a text written by the format: the format's literal text around it may be kept or removed
// by the user; either decimal mark is read. Nothing when it is no number.
FORMLOOM_EXPORT std::optional<double> ParseGridNumber(const GridNumberFormat& format,
                                                      const std::wstring& text);

} // namespace NativeCallForwarders
