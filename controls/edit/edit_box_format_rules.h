#pragma once

#include "controls/edit/korvane_edit_box_enums.h"
#include "include/formloom/formloom_export.h"

#include <QString>

#include <optional>

namespace KorvaneWpfControls::EditBoxFormatRules {

using EditBoxTypeEnum = KorvaneEditBoxEnums::EditBoxTypeEnum;
using DisplayFormatTypeEnum = KorvaneEditBoxEnums::DisplayFormatTypeEnum;

// The stored precision that locks a box's precision (it then reads 0 and ignores writes).
inline constexpr int LockedPrecision = 8888;
// The precision a double box takes when none is given.
inline constexpr int DefaultDoublePrecision = 4;
// The text length of a box whose format names none.
inline constexpr int DefaultMaxStringLength = 1023;

// What a printf-style format string of the box ("%10.3f", "%d", "%s") tells about it.
struct FormatAnalysis {
    EditBoxTypeEnum type = EditBoxTypeEnum::StringVal;
    std::optional<int> precision; // none: the format leaves the precision as it is
    // The precision is the double default, not digits of the format ("%f", "%G"): a precision declared
    // beside such a format is the one meant.
    bool defaultPrecision = false;
    int maxStringLength = DefaultMaxStringLength;
    bool exponential = false;
};

// Analyses a non-empty format: any of f g F G U e E makes a double box, else d an int box, else s a string
// box (a date box keeps its type, `currentType`). Null for a format with none of these letters.
FORMLOOM_EXPORT std::optional<FormatAnalysis> AnalyseFormatString(const QString& format,
                                                                  EditBoxTypeEnum currentType);

// Removes an all-zero fraction from a formatted number ("12.000" -> "12"); any other text, "12.500" or a
// text ending in a unit, is kept exactly. `separator` is the culture's decimal mark.
FORMLOOM_EXPORT QString RemoveEndingZeros(const QString& text, QChar separator = QLatin1Char('.'));

// Removes every trailing zero of the fraction, and the separator when nothing is left after it
// ("2.500" -> "2.5", "1.000" -> "1"); a text with anything but digits after the separator is kept.
// Vector components drop all trailing fraction zeros.
FORMLOOM_EXPORT QString RemoveAllTrailingFractionZeros(const QString& text,
                                                       QChar separator = QLatin1Char('.'));

// The precisions of a box after its precision check.
struct PrecisionState {
    int precision = 0;
    int inputPrecision = 0;
    int imperialPrecision = -1;
    bool dynamicPrecision = false;
    bool dimensionFactorOn = false;
    bool automaticUnitConversion = false;
    bool reAdaptPrecision = false; // the dynamic precision is to be re-adapted afterwards
};

// The precision check of a box of `type` (the imperial flag of its unit settings). Null for a type number
// outside the enumeration.
FORMLOOM_EXPORT std::optional<PrecisionState> CheckPrecision(EditBoxTypeEnum type,
                                                             const PrecisionState& state, bool imperialFormat,
                                                             int maximalInputPrecision);

// The legacy format "G<length>.<precision>" of a dynamic-precision double box, or null when the two
// numbers together take 9 characters or more.
FORMLOOM_EXPORT QString LegacyDynamicFormat(int maxStringLength, int precision);

// The count of significant decimals of `value` written with 8 decimals, when it exceeds `precision` and
// is at most 8; otherwise `precision`.
int SignificantDecimals(double value, int precision);

} // namespace KorvaneWpfControls::EditBoxFormatRules
