#pragma once

#include "include/tevkor/tevkor_export.h"

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The host's general utilities: the trace function, wide escape sequences, text helpers and number factors.

// Writes one trace line of `category` at `level`. `format` is a printf-style format (%d %i %u %x %X %o %c
// %s %ls %hs %S %f %e %g %p %% with flags, width, precision and length modifiers); numbers are written
// without regard to the C locale. The result is text only: nothing in it is read as a format again.
TEVKOR_EXPORT void QTR_traceModul(int category, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Formats like QTR_traceModul without writing anything; unknown conversions are copied as they stand.
TEVKOR_EXPORT std::string QTR_FormatTrace(const char* format, va_list args);

// Receives every trace line (category, level, text). The default writes to the standard error stream when
// the level is at most the trace threshold. Returns the previous sink.
using QTR_TraceSink = std::function<void(int category, int level, std::string_view text)>;
TEVKOR_EXPORT QTR_TraceSink QTR_SetTraceSink(QTR_TraceSink sink);

// A malloc'ed wide copy of the UTF-8 text `text` in which every escape "%W" followed by four hexadecimal
// digits is replaced by that UTF-16 code unit (two in a row form a surrogate pair). Other text, non-ASCII
// characters included, is kept; an escape without four hex digits stays as written. The caller releases
// the result with free(). Null for a null text.
TEVKOR_EXPORT wchar_t* AllocateStrUnicodeFromAsciiWithWSeq(const char* text);

// The factor from degrees to radians.
TEVKOR_EXPORT double drad();
// The factor from radians to degrees.
TEVKOR_EXPORT double dgrad();

// Hours and minutes as the host's double time (13:30 is 13.5).
TEVKOR_EXPORT double HoursMinutesToDoubleTime(int hours, int minutes);
// Splits a double time into hours and minutes, rounded to the nearest minute (13.5 is 13 and 30) and at
// most 23:59. A value that is not finite or not in 0 to 24 hours gives 0 and 0; null pointers are skipped.
TEVKOR_EXPORT void DoubleTimeToHoursAndMinutes(double time, int* hours, int* minutes);
// Hours, minutes and seconds as seconds.
TEVKOR_EXPORT int HoursMinutesSecondsToSeconds(int hours, int minutes, int seconds);
// Splits seconds into hours, minutes and seconds; a negative value gives zeros.
TEVKOR_EXPORT void SecondsToHoursMinutesSeconds(int totalSeconds, int* hours, int* minutes, int* seconds);

namespace Korvane {

class TEVKOR_EXPORT FeetManager {
public:
    // The size of a foot in the formatter's base unit (304.8 millimetres).
    static double GetFeetUnits();
};

} // namespace Korvane

namespace Korvane {

// Lists of predefined values the host offers in its value combos.
class TEVKOR_EXPORT PredefinedValuesManager {
public:
    // The list numbers of the symbol sizes: metric lengths, imperial decimal lengths, other imperial.
    static constexpr int SymbolSizesMetric = 3;
    static constexpr int SymbolSizesImperialDecimal = 4;
    static constexpr int SymbolSizesImperial = 5;
    // The values of list `list` (lengths in millimetres); empty for an unknown list.
    static std::vector<double> GetPredefinedValues(int list);
};

} // namespace Korvane
