/*
 * Checks a typed list of distances and writes it anew in the global length settings. The text is
 * trimmed, parsed into numbers and held against the limits for count and size; the kind of failure
 * is kept in a member. GetErrorMessage builds its title and text from that member, so it belongs
 * after a Validate that found a failure. The correction shares the parser but does not apply the
 * limits, so a readable list out of range is still rewritten.
 */
#include "controls/edit/validators/distances_validator.h"

#include "controls/edit/validators/validator_texts.h"
#include "include/tevkor/expression_parser.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/string_formatter.h"

#include <QLocale>
#include <QRegularExpression>

#include <string>

namespace Korvane::ExternalValidator {

namespace {

constexpr int CorrectedDecimalPlaces = 5;
constexpr int OutOfRangeMessage = 1400402;
constexpr unsigned AxesCountText = 400911;
constexpr unsigned InputErrorTitle = 300627;
constexpr unsigned UnreadableListText = 401174;
// Has to differ from each ErrorType value, because CheckDistances returns both through one int.
constexpr int NoFailure = -1;

// Metres, decimal inches, feet and decimal feet-inches are written with at least one decimal.
bool NeedsOneDecimal(int lengthUnits) {
    using namespace Korvane::Formatter;
    return lengthUnits == LU_Meter || lengthUnits == LU_InchDecimal || lengthUnits == LU_Feet ||
           lengthUnits == LU_FeetInchDecimal;
}

// Adds a decimal mark and one zero after the last digit of every whole number of a written list.
QString WithOneDecimal(const QString& list) {
    const QString mark = QLocale().decimalPoint();
    QStringList parts = list.split(QLatin1Char(';'));
    // Matches an optional sign and digits, followed by anything without digits, such as a unit.
    // Where the decimal mark is a point, "3 m;2.5 m;4" becomes "3.0 m;2.5 m;4.0"; the middle part
    // has a digit after its mark and is left alone.
    static const QRegularExpression wholeNumber(QStringLiteral("^(\\s*[-+]?\\d+)(\\D*)$"));
    for (QString& part : parts) {
        const QRegularExpressionMatch m = wholeNumber.match(part);
        if (m.hasMatch())
            part = m.captured(1) + mark + QLatin1Char('0') + m.captured(2);
    }
    return parts.join(QLatin1Char(';'));
}

bool Parse(const QString& text, std::vector<double>& values) {
    const QString list = DistancesValidator::TrimmedList(text);
    // Nothing typed is an empty list, which is valid.
    if (list.trimmed().isEmpty()) {
        // The caller's vector may hold older values, which must not pass for the empty list.
        values.clear();
        return true;
    }
    // Fetched at each call, so a change of the global units counts from the next parse on.
    const auto settings = Korvane::Formatter::GetGlobalLengthDimensionSettings();
    return Korvane::Parser::ParseServices::MultiValuesParseServices::ParseMultiValuesString(
        settings, list.toStdWString(), values);
}

// Strips one given character from both ends and nothing else, so tabs stay when blanks are
// removed. For a text made up of that character alone the first loop runs to the end, and the
// second has nothing left to do.
QString Trim(const QString& text, QChar c) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == c)
        ++first;
    while (last > first && text[last - 1] == c)
        --last;
    return text.mid(first, last - first);
}

} // namespace

DistancesValidator::DistancesValidator(double minimalAxesSpacing)
    : m_minimalAxesSpacing(minimalAxesSpacing) {}

DistancesValidator::DistancesValidator(const QString& prefixTooltipString,
                                       bool isVisibleOriginalTextInTooltip, double minimalAxesSpacing)
    : m_prefixTooltip(prefixTooltipString), m_showOriginalInTooltip(isVisibleOriginalTextInTooltip),
      m_minimalAxesSpacing(minimalAxesSpacing) {}

QString DistancesValidator::TrimmedList(const QString& text) {
    // Blanks go first, as they may hide the outer commas: " ,1;2, " becomes ",1;2," and then
    // "1;2". Blanks behind a comma remain, so ", ," leaves one blank, which Parse trims once more
    // before it tests for an empty list.
    return Trim(Trim(text, QLatin1Char(' ')), QLatin1Char(','));
}

int DistancesValidator::CheckDistances(const std::vector<double>& values, double minimalAxesSpacing) {
    // The count is tested first, so a list that is too long is reported as such even when its
    // values are out of range too. An empty list passes both tests.
    if (values.size() > std::size_t(MaxDistanceCount))
        return eOutOfRangeAxes;
    // The lower limit belongs to the range and the upper one does not: with a minimum of 0.5, 0.5
    // passes and MaxDistance itself fails.
    for (double value : values) {
        // Written so that a value that is no number fails as well.
        if (!(value >= minimalAxesSpacing && value < MaxDistance))
            return eOutOfRangeDistances;
    }
    return NoFailure;
}

bool DistancesValidator::Validate(const QVariant& objectToValidate) {
    // Tests the stored type, not whether it converts: a number in the variant is refused although
    // it has a text form.
    if (objectToValidate.typeId() != QMetaType::QString)
        return false;
    std::vector<double> values;
    if (!Parse(objectToValidate.toString(), values)) {
        m_errorType = eIncorectInputString;
        return false;
    }
    const int failure = CheckDistances(values, m_minimalAxesSpacing);
    if (failure != NoFailure) {
        m_errorType = ErrorType(failure);
        return false;
    }
    return true;
}

bool DistancesValidator::ValidateItem(const QVariant&, const QUuid&) {
    return false;
}

QString DistancesValidator::GetCorrectText(const QString& stringToCorrect) {
    std::vector<double> values;
    if (!Parse(stringToCorrect, values))
        return QString(QLatin1StringView(""));
    // This is a copy, so the precision set below does not reach the global settings.
    auto settings = Korvane::Formatter::GetGlobalLengthDimensionSettings();
    settings.SetDecimalPrecision(
        Korvane::Formatter::DecimalPlaces2DecimalPrecision(CorrectedDecimalPlaces, false));
    const QString written = QString::fromStdWString(
        Korvane::Skeleton::SkeletonGridInputServices::GetStringFormatFromVector(values, settings));
    return NeedsOneDecimal(settings.m_LengthUnits) ? WithOneDecimal(written) : written;
}

QString DistancesValidator::GetTooltipText() {
    if (!m_showOriginalInTooltip)
        return m_prefixTooltip;
    // Until SetOriginalContent has supplied a text, the second line is empty.
    return m_prefixTooltip + QLatin1Char('\n') + m_originalText;
}

bool DistancesValidator::GetErrorMessage(QString& title, QString& message) {
    using namespace ValidatorTexts;
    switch (m_errorType) {
    case eOutOfRangeDistances: {
        // The limits are written with the same settings the list is parsed with, so the message
        // speaks in the user's units.
        const auto settings = Korvane::Formatter::GetGlobalLengthDimensionSettings();
        const QString minimum = QString::fromStdWString(
            Korvane::Formatter::StringFormatter::ToString(m_minimalAxesSpacing, settings));
        const QString maximum =
            QString::fromStdWString(Korvane::Formatter::StringFormatter::ToString(MaxDistance, settings));
        // The host's form of this message: both limits, then two empty values without separators.
        std::wstring parameter = ParameterText({minimum, maximum});
        parameter += MessageEmptyValue;
        parameter += MessageEmptyValue;
        Message(OutOfRangeMessage, parameter, title, message);
        break;
    }
    case eOutOfRangeAxes: {
        // The limits here are counts, not lengths, so they get settings of their own: a plain
        // number without decimals.
        Korvane::Formatter::DimensionSettings plain;
        plain.SetResultType(Korvane::Formatter::RT_Number);
        plain.SetDecimalPrecision(Korvane::Formatter::DP_0);
        const QString fewest =
            QString::fromStdWString(Korvane::Formatter::StringFormatter::ToString(1, plain));
        const QString most =
            QString::fromStdWString(Korvane::Formatter::StringFormatter::ToString(MaxDistanceCount, plain));
        const std::wstring parameter = ParameterText({fewest, most});
        message =
            TextLine(AxesCountText, 1, parameter) + QLatin1Char('\n') + TextLine(AxesCountText, 2, parameter);
        title = TextLine(InputErrorTitle, 1);
        break;
    }
    case eIncorectInputString:
        message = TextLine(UnreadableListText, 1) + QLatin1Char('\n');
        title = TextLine(InputErrorTitle, 1);
        break;
    }
    return true;
}

void DistancesValidator::SetOriginalContent(const QVariant& originalContent) {
    // A variant that has no text form gives an empty string here.
    m_originalText = originalContent.toString();
}

} // namespace Korvane::ExternalValidator
