#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QVariant>

namespace NativeCallForwarders {

// The front to the host's number and date texts. Without a running host every operation gives its
// neutral answer (1.0, 1, null, "" or 0 as listed).
class FORMLOOM_EXPORT StringConvertForwarder {
public:
    // The number in the text, over the current dimension unit unless `raw` (1.0).
    double StringToDouble(const QString& text, bool raw);
    // An arithmetic expression's value, same factor rule; `error` tells whether it failed (1.0).
    double AlgebraicStringToDouble(const QString& text, bool raw, bool& error);
    // The int in the text (1).
    int StringToInt(const QString& text);
    // An arithmetic expression's int value (1).
    int AlgebraicStringToInt(const QString& text, bool& error);
    // The value by a legacy format code, scaled by the dimension unit unless `raw` (null).
    QString StringFormat(const QString& format, double value, bool raw);
    // The int by a legacy format code (null).
    QString StringFormat(const QString& format, int value);
    // The current dimension unit (1.0).
    double GetDimensionFactor();
    // The current inch fraction (1).
    int GetZollFraction();
    // The value as the user reads it; null for an empty result (null).
    QString GetStringFromObject(bool factorOn, int precision, int outputFormat, int inputMode, int fraction,
                                double value);
    // What the user typed as a boxed double; null when it does not parse or holds an unresolved
    // localisation marker. Leading '{' and trailing '}' are dropped first (null).
    QVariant GetObjectFromString(bool factorOn, int precision, int inputMode, int fraction,
                                 const QString& text);
    // Millimetre-or-inch texts for paper sizes: a boxed double or null.
    QVariant GetObjectFromString_MmOrInch(const QString& text);
    QString GetStringFromDouble_MmOrInch(double value);
    // "width x height".
    QString GetStringFromDouble_PaperSizeMmOrInch(double width, double height);
    // The value rounded to the decimals (the value unchanged).
    double RoundValue(double value, int precision, int inputMode);
    // The date text of a host date value strictly between 1,000,000 and 30,000,000, else "" ("").
    QString GetDateStrgFromObject(const QVariant& value, int reserved);
    // The host date value of a date text as a boxed int: 0 for empty text, -1 for a bad date (0).
    QVariant GetObjectFromDateStrg(const QString& text);
    // Today as host date value (0).
    int GetSystemDateValue();
};

} // namespace NativeCallForwarders
