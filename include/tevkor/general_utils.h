#pragma once

#include "include/tevkor/tevkor_export.h"

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

// The host's general utilities: the trace function.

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
