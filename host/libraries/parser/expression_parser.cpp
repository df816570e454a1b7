/*
 * Turns text typed by the user into numbers in base units, and a list of numbers back into text.
 * Both ParseString overloads and ParseMultiValuesString go through Parse, which has
 * ExpressionTranslator replace units by their factors and then lets muParser compute the
 * arithmetic that results. Failure travels as an empty optional and becomes false in the public
 * methods, which then leave the caller's output as it was. Nothing is kept between calls.
 */
#include "include/tevkor/expression_parser.h"

#include "host/libraries/formatter/unit_catalogue.h"
#include "host/libraries/parser/expression_translator.h"
#include "include/tevkor/string_formatter.h"

#include <muParser.h>

#include <cmath>
#include <optional>

namespace Korvane::Parser {

namespace {

using Formatter::DimensionSettings;
using Formatter::UnitCatalogue;

std::optional<double> Evaluate(const std::string& expression) {
    try {
        mu::Parser parser;
        parser.SetExpr(expression);
        const double value = parser.Eval();
        // Division by zero need not raise an exception: 1/0 can come back as infinity, so the
        // catch below is not enough to reject it.
        if (!std::isfinite(value))
            return std::nullopt;
        return value;
    } catch (...) {
        // The engine reports every malformed expression by exception; for the user it is text that
        // does not parse.
        return std::nullopt;
    }
}

std::optional<double> Parse(const DimensionSettings& settings, const std::wstring& text) {
    if (text.size() > MaxExpressionLength)
        return std::nullopt;
    // The result type decides which unit words are accepted, while the display factor serves the
    // numbers written without one.
    const std::optional<std::string> expression = ExpressionTranslator::Translate(
        text, UnitCatalogue::WordsOf(settings.m_ResultType), UnitCatalogue::DisplayFactor(settings));
    if (!expression)
        return std::nullopt;
    return Evaluate(*expression);
}

} // namespace

// Packs the separate unit choices into one DimensionSettings for the shorter overload. They arrive
// as references but are only read; value is the one argument written.
bool ExpressionParser::ParseString(
    Formatter::ResultType& resultType, Formatter::LengthUnits& lengthUnits, Formatter::AngleUnits& angleUnits,
    Formatter::InclinationUnits& inclinationUnits, Formatter::SpecificWeightUnits& specificWeightUnits,
    Formatter::DensityUnits& densityUnits, Formatter::PressureUnits& pressureUnits,
    Formatter::LengthWeightUnits& lengthWeightUnits, Formatter::LengthAreatUnits& lengthAreatUnits,
    Formatter::AreaWeighttUnits& areaWeighttUnits, Formatter::WeightUnits& weightUnits,
    Formatter::CraneWeightUnits& craneWeightUnits, Formatter::LoadUnits& loadUnits,
    Formatter::ThermalConductivityUnits& thermalConductivityUnits,
    Formatter::CountPerLengthUnits& countPerLengthUnits, const std::wstring& text, double& value) {
    DimensionSettings settings;
    settings.m_ResultType = resultType;
    settings.m_LengthUnits = lengthUnits;
    settings.m_AngleUnits = angleUnits;
    settings.m_InclinationUnits = inclinationUnits;
    settings.m_SpecificWeightUnits = specificWeightUnits;
    settings.m_DensityUnits = densityUnits;
    settings.m_PressureUnits = pressureUnits;
    settings.m_LengthWeightUnits = lengthWeightUnits;
    settings.m_LengthAreatUnits = lengthAreatUnits;
    settings.m_AreaWeighttUnits = areaWeighttUnits;
    settings.m_WeightUnits = weightUnits;
    settings.m_CraneWeightUnits = craneWeightUnits;
    settings.m_LoadUnits = loadUnits;
    settings.m_ThermalConductivityUnits = thermalConductivityUnits;
    settings.m_CountPerLengthUnits = countPerLengthUnits;
    return ParseString(settings, text, value);
}

bool ExpressionParser::ParseString(const DimensionSettings& settings, const std::wstring& text,
                                   double& value) {
    const std::optional<double> parsed = Parse(settings, text);
    if (!parsed)
        return false;
    value = *parsed;
    return true;
}

namespace ParseServices {

bool MultiValuesParseServices::ParseMultiValuesString(const DimensionSettings& settings,
                                                      const std::wstring& text, std::vector<double>& values) {
    // Values gather in a local list, so a bad piece late in the text cannot leave the caller with
    // half a result.
    std::vector<double> parsed;
    std::size_t begin = 0;
    // The comparison includes the end of the text, so "1;2;" has an empty third piece and is
    // refused, as is empty text.
    while (begin <= text.size()) {
        if (parsed.size() >= MaxMultiValuesCount)
            return false;
        std::size_t end = text.find(L';', begin);
        if (end == std::wstring::npos)
            end = text.size();
        const std::optional<double> value = Parse(settings, text.substr(begin, end - begin));
        if (!value)
            return false;
        parsed.push_back(*value);
        // For the last piece this lands one past the text size, which ends the loop.
        begin = end + 1;
    }
    values = std::move(parsed);
    return true;
}

} // namespace ParseServices

} // namespace Korvane::Parser

namespace Korvane::Skeleton {

// Joins with the same semicolon that ParseMultiValuesString splits at. An empty list gives empty
// text, which that method does not accept back.
std::wstring
SkeletonGridInputServices::GetStringFormatFromVector(const std::vector<double>& values,
                                                     const Formatter::DimensionSettings& settings) {
    std::wstring text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += L';';
        text += Formatter::StringFormatter::ToString(values[i], settings);
    }
    return text;
}

} // namespace Korvane::Skeleton
