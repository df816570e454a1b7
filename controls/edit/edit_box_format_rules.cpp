/*
 * Reads type, precision and text length out of format strings, settles the precisions of a box,
 * and trims or counts the decimals of formatted numbers. The public functions keep no state and do
 * not call each other; each works on its arguments and returns a new value. An empty optional
 * reports a format or type that is not recognised, while the trimming functions hand back a text
 * they do not apply to unchanged.
 */
#include "controls/edit/edit_box_format_rules.h"

#include <cmath>
#include <cstdlib>

namespace KorvaneWpfControls::EditBoxFormatRules {

namespace {

constexpr int MaximalSignificantDecimals = 8;
constexpr int LegacyFormatLimit = 9;

bool HasAny(const QString& text, QLatin1String letters) {
    for (QChar c : letters) {
        if (text.contains(c))
            return true;
    }
    return false;
}

const QLatin1String DoubleLetters("fgFGUeE");

} // namespace

std::optional<FormatAnalysis> AnalyseFormatString(const QString& format, EditBoxTypeEnum currentType) {
    FormatAnalysis result;
    // The double letters are tested first, so a format that also holds a d or an s still counts as
    // double.
    const bool isDouble = HasAny(format, DoubleLetters);
    if (isDouble)
        result.type = EditBoxTypeEnum::DoubleVal;
    else if (format.contains(QLatin1Char('d')))
        result.type = EditBoxTypeEnum::IntVal;
    else if (format.contains(QLatin1Char('s')))
        result.type = currentType == EditBoxTypeEnum::DateAs_IntVal ? EditBoxTypeEnum::DateAs_IntVal
                                                                    : EditBoxTypeEnum::StringVal;
    else
        return std::nullopt;

    const qsizetype dot = format.indexOf(QLatin1Char('.'));
    if (!isDouble) {
        result.precision = 0;
    } else if (dot < 0) {
        // Both results are marked as default: "%f" gives 4 and "%G" gives 0.
        result.precision = format.contains(QLatin1Char('G')) ? 0 : DefaultDoublePrecision;
        result.defaultPrecision = true;
    } else {
        QString digits;
        for (qsizetype i = dot + 1; i < format.size() && format[i].isDigit(); ++i)
            digits.append(format[i]);
        // "%10.3f" collects "3". A point without digits, as in "%10.f", leaves the precision
        // empty, so the caller can keep its own.
        if (!digits.isEmpty())
            result.precision = digits.toInt();
    }
    result.exponential = format.contains(QLatin1Char('e')) || format.contains(QLatin1Char('E'));

    QString lengthDigits;
    const qsizetype lengthEnd = dot < 0 ? format.size() : dot;
    // Only digits before the point count: "%10.3f" and "%-10s" both give 10. "%d" has none, so
    // toInt fails and the default length applies, as it does for a number too large for an int.
    for (qsizetype i = 0; i < lengthEnd; ++i) {
        if (format[i].isDigit())
            lengthDigits.append(format[i]);
    }
    bool ok = false;
    const int length = lengthDigits.toInt(&ok);
    result.maxStringLength = ok ? length : DefaultMaxStringLength;
    return result;
}

QString RemoveEndingZeros(const QString& text, QChar separator) {
    qsizetype i = text.size();
    while (i > 0 && text[i - 1] == QLatin1Char('0'))
        --i;
    // "12.000" stops behind the separator and becomes "12"; "100" stops behind the 1 and is kept.
    // A bare "12." is kept too, since no zero was passed.
    if (i > 0 && i < text.size() && text[i - 1] == separator)
        return text.left(i - 1);
    return text;
}

QString RemoveAllTrailingFractionZeros(const QString& text, QChar separator) {
    const qsizetype dot = text.indexOf(separator);
    if (dot < 0)
        return text;
    for (qsizetype k = dot + 1; k < text.size(); ++k) {
        if (!text[k].isDigit())
            return text; // a unit or a fraction follows: not a plain decimal number
    }
    qsizetype i = text.size();
    while (i > dot + 1 && text[i - 1] == QLatin1Char('0'))
        --i;
    // For "1.000" the loop stops right behind the separator, which then goes as well. A bare "1."
    // also becomes "1".
    if (i == dot + 1)
        --i;
    return text.left(i);
}

std::optional<PrecisionState> CheckPrecision(EditBoxTypeEnum type, const PrecisionState& state,
                                             bool imperialFormat, int maximalInputPrecision) {
    PrecisionState s = state;
    // Cleared first, so the flag reports this check and not an earlier one.
    s.reAdaptPrecision = false;
    switch (type) {
    case EditBoxTypeEnum::StringVal:
    case EditBoxTypeEnum::IntVal:
    case EditBoxTypeEnum::DateAs_IntVal:
    case EditBoxTypeEnum::FileName:
    case EditBoxTypeEnum::FilePath:
    case EditBoxTypeEnum::TimeVal:
    case EditBoxTypeEnum::TimeVal_HMS:
        s.automaticUnitConversion = false;
        s.dimensionFactorOn = false;
        s.dynamicPrecision = false;
        s.precision = 0;
        s.inputPrecision = 0;
        return s;
    case EditBoxTypeEnum::DoubleVal:
    case EditBoxTypeEnum::VectorVal:
        break;
    default:
        return std::nullopt;
    }
    s.inputPrecision = std::abs(s.inputPrecision);
    s.precision = std::abs(s.precision);
    if (!imperialFormat) {
        // Here a precision of 0 is left standing, because the caller is told to adapt it again. In
        // the other cases 0 becomes the default of 4.
        if (s.dimensionFactorOn && s.dynamicPrecision) {
            s.reAdaptPrecision = true;
        } else {
            if (s.precision == 0)
                s.precision = DefaultDoublePrecision;
            if (!s.dimensionFactorOn)
                s.dynamicPrecision = false;
        }
    } else {
        s.dynamicPrecision = false;
        if (s.precision == 0)
            s.precision = DefaultDoublePrecision;
    }
    // An input precision of 0 or below the display precision is raised to it: 4 and 2 give 4.
    // Otherwise the maximum caps it: with a maximum of 8, 4 and 12 give 8.
    if (s.inputPrecision == 0 || s.inputPrecision < s.precision)
        s.inputPrecision = s.precision;
    else if (s.inputPrecision > maximalInputPrecision)
        s.inputPrecision = maximalInputPrecision;
    return s;
}

QString LegacyDynamicFormat(int maxStringLength, int precision) {
    const QString length = QString::number(maxStringLength);
    const QString decimals = QString::number(precision);
    // Only the digits count, not the G or the point: 1023 and 4 make five characters and give
    // "G1023.4".
    if (length.size() + decimals.size() >= LegacyFormatLimit)
        return QString();
    return QLatin1Char('G') + length + QLatin1Char('.') + decimals;
}

int SignificantDecimals(double value, int precision) {
    if (!std::isfinite(value))
        return precision;
    // Eight decimals round away binary noise: 0.1 + 0.2 is written "0.30000000" and counts one
    // decimal. QString::number writes a point whatever the locale.
    QString text = QString::number(value, 'f', MaximalSignificantDecimals);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return precision;
    qsizetype end = text.size();
    while (end > dot + 1 && text[end - 1] == QLatin1Char('0'))
        --end;
    const int significant = int(end - dot - 1);
    // 2.125 has three decimals, so a precision of 2 yields 3, while a precision of 4 stays 4.
    return significant > precision && significant <= MaximalSignificantDecimals ? significant : precision;
}

} // namespace KorvaneWpfControls::EditBoxFormatRules
