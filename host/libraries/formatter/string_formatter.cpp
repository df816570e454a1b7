#include "include/tevkor/string_formatter.h"

#include "host/libraries/formatter/number_text.h"
#include "host/libraries/formatter/unit_catalogue.h"
#include "platform/runtime/culture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Korvane::Formatter {

namespace {

constexpr double Inch = 25.4;
constexpr double Foot = 304.8;
constexpr int LowestImperialUnit = LU_InchDecimal;
constexpr int HighestImperialUnit = LU_FeetInchExact;
constexpr int PlacesMask = 0x0F;
constexpr int SmallestDenominator = 2;
constexpr int LargestDenominator = 256;

constexpr std::array<double, 12> LengthUnitSizes{1.0,  10.0, 100.0, 1000.0, 1000000.0, Inch,
                                                 Inch, Inch, Foot,  Inch,   Inch,      Inch};
constexpr std::array<double, 3> AngleUnitSizes{1.0, std::numbers::pi / 180.0, std::numbers::pi / 200.0};

wchar_t CurrentDecimalMark() {
    const QString mark = runtime::Culture::Current().decimalPoint();
    return mark.isEmpty() ? L'.' : wchar_t(mark.front().unicode());
}

// The text of a length in one of the fraction or feet-and-inches forms; empty when the form does not
// apply or the value is too large to count in fractions.
std::wstring ImperialText(double millimetres, const DimensionSettings& settings, int places, bool fixed,
                          wchar_t mark) {
    const double inches = millimetres / Inch;
    const int denominator = FractionPrecision2FractionFactor(settings.GetFractionPrecision());
    switch (settings.m_LengthUnits) {
    case LU_Inch:
        return NumberText::Fraction(inches, denominator);
    case LU_InchExact:
        return NumberText::IsExactFraction(inches, denominator) ? NumberText::Fraction(inches, denominator)
                                                                : std::wstring();
    case LU_FeetInch:
        return NumberText::FeetInches(inches, denominator, places, fixed, mark);
    case LU_FeetInchExact:
        return NumberText::IsExactFraction(inches, denominator)
                   ? NumberText::FeetInches(inches, denominator, places, fixed, mark)
                   : NumberText::FeetInches(inches, 0, places, fixed, mark);
    case LU_FeetInchDecimal:
        return NumberText::FeetInches(inches, 0, places, fixed, mark);
    default:
        return {};
    }
}

bool WritesFeetAndInches(int units) {
    return units == LU_FeetInch || units == LU_FeetInchExact || units == LU_FeetInchDecimal;
}

} // namespace

DimensionSettings::DimensionSettings(int resultType, int lengthUnits, int angleUnits, int decimalPrecision,
                                     int fractionPrecision, int unitSuffix, int weightUnits,
                                     int lengthAreatUnits, int loadUnits, int densityUnits,
                                     int countPerLengthUnits)
    : m_ResultType(resultType), m_LengthUnits(lengthUnits), m_AngleUnits(angleUnits),
      m_DensityUnits(densityUnits), m_LengthAreatUnits(lengthAreatUnits), m_WeightUnits(weightUnits),
      m_LoadUnits(loadUnits), m_CountPerLengthUnits(countPerLengthUnits),
      m_DecimalPrecision(decimalPrecision), m_FractionPrecision(fractionPrecision), m_UnitSuffix(unitSuffix) {
}

std::wstring StringFormatter::ToString(double value, const DimensionSettings& settings) {
    if (!std::isfinite(value))
        return {};
    const wchar_t mark = CurrentDecimalMark();
    const DecimalPrecision precision = settings.GetDecimalPrecision();
    const int places = DecimalPrecision2DecimalPlaces(precision);
    const bool fixed = IsFixedDecimalPrecision(precision);
    const bool suffix = settings.m_UnitSuffix == US_FromUnits;
    const std::wstring_view unit = UnitCatalogue::Suffix(settings);

    if (settings.m_ResultType == RT_Length && IsImperialUnit(settings.m_LengthUnits)) {
        std::wstring text = ImperialText(value, settings, places, fixed, mark);
        if (!text.empty()) {
            // Feet-and-inches texts carry their marks; the inch forms only with the suffix.
            if (suffix && !WritesFeetAndInches(settings.m_LengthUnits))
                text += unit;
            return text;
        }
    }
    std::wstring text =
        NumberText::Decimal(value / UnitCatalogue::DisplayFactor(settings), places, fixed, mark);
    if (text.empty() || !suffix || unit.empty())
        return text;
    if (!UnitCatalogue::IsMarkSuffix(unit))
        text += L' ';
    text += unit;
    return text;
}

double StringFormatter::RoundValueAccordingToMinMaxEx(double value, bool useMinimum, bool minimumInclusive,
                                                      double minimum, bool useMaximum, bool maximumInclusive,
                                                      double maximum, const DimensionSettings& settings) {
    if (!std::isfinite(value))
        return value;
    const std::wstring shown = ToString(value, settings);
    // One step of the shown precision in the base unit: the distance to the next displayable value.
    const int denominator = FractionPrecision2FractionFactor(settings.GetFractionPrecision());
    const bool fractions = settings.m_ResultType == RT_Length && IsImperialUnit(settings.m_LengthUnits) &&
                           !IsImperialDecimalUnit(settings.m_LengthUnits);
    const double step =
        fractions ? Inch / denominator
                  : std::pow(10.0, -DecimalPrecision2DecimalPlaces(settings.GetDecimalPrecision())) *
                        UnitCatalogue::DisplayFactor(settings);
    if (useMinimum && std::isfinite(minimum) && shown == ToString(minimum, settings))
        return minimumInclusive ? minimum : minimum + step;
    if (useMaximum && std::isfinite(maximum) && shown == ToString(maximum, settings))
        return maximumInclusive ? maximum : maximum - step;
    return value;
}

DecimalPrecision DecimalPlaces2DecimalPrecision(int places, bool fixed) {
    const int clamped = std::clamp(places, 0, MaxDecimalPlaces);
    return DecimalPrecision(fixed ? clamped : clamped | DP_DynamicFlag);
}

int DecimalPrecision2DecimalPlaces(DecimalPrecision precision) {
    return std::clamp(int(precision) & PlacesMask, 0, MaxDecimalPlaces);
}

bool IsFixedDecimalPrecision(DecimalPrecision precision) {
    return (int(precision) & DP_DynamicFlag) == 0;
}

FractionPrecision FractionFactor2FractionPrecision(int denominator, bool roundDown) {
    if (denominator < SmallestDenominator)
        return FP_None;
    if (denominator > LargestDenominator)
        return roundDown ? FP_256 : FP_None;
    int power = 0;
    while ((SmallestDenominator << (power + 1)) <= denominator)
        ++power;
    const bool exact = (SmallestDenominator << power) == denominator;
    return exact || roundDown ? FractionPrecision(FP_2 + power) : FP_None;
}

int FractionPrecision2FractionFactor(FractionPrecision precision) {
    return precision >= FP_2 && precision <= FP_256 ? SmallestDenominator << (precision - FP_2) : 1;
}

bool IsImperialUnit(int lengthUnits) {
    return lengthUnits >= LowestImperialUnit && lengthUnits <= HighestImperialUnit;
}

bool IsImperialDecimalUnit(int lengthUnits) {
    return lengthUnits == LU_InchDecimal || lengthUnits == LU_Feet || lengthUnits == LU_FeetInchDecimal;
}

bool IsImperialExactUnit(int lengthUnits) {
    return lengthUnits == LU_InchExact || lengthUnits == LU_FeetInchExact;
}

bool IsLenghtUnit(int resultType) {
    return resultType == RT_Length;
}

bool IsAngleUnit(int resultType) {
    return resultType == RT_Angle;
}

bool IsNumberUnit(int resultType) {
    return resultType == RT_Number;
}

double LengthUnitInMillimeters(int lengthUnits) {
    return lengthUnits >= 0 && lengthUnits < int(LengthUnitSizes.size())
               ? LengthUnitSizes[std::size_t(lengthUnits)]
               : 1.0;
}

double AngleUnitInRadians(int angleUnits) {
    return angleUnits >= 0 && angleUnits < int(AngleUnitSizes.size())
               ? AngleUnitSizes[std::size_t(angleUnits)]
               : 1.0;
}

} // namespace Korvane::Formatter
