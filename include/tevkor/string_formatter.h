#pragma once

#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's unit formatter: values in their base unit (millimetres, radians, kilograms, ...) written as
// the user reads them, in the current culture's decimal mark, and the host's current settings per kind.
namespace Korvane::Formatter {

class TEVKOR_EXPORT StringFormatter {
public:
    // The text of `value` (in the base unit of the settings' kind) in the unit, precision and fraction of
    // the settings, with the unit suffix when they ask for it. Empty for a value that is not finite.
    static std::wstring ToString(double value, const DimensionSettings& settings);

    // The value as the formatter shows it, moved onto the nearest displayable value inside the limits
    // when it displays as a limit it must not reach (an open limit) or lies just beyond one it may reach.
    // Never clamps a value that is plainly outside: that stays for the range check to refuse.
    static double RoundValueAccordingToMinMaxEx(double value, bool useMinimum, bool minimumInclusive,
                                                double minimum, bool useMaximum, bool maximumInclusive,
                                                double maximum, const DimensionSettings& settings);
};

// The precision for `places` decimal places (clamped to 0 to 8); `fixed` keeps trailing zeros.
TEVKOR_EXPORT DecimalPrecision DecimalPlaces2DecimalPrecision(int places, bool fixed);
// The decimal places a precision stands for.
TEVKOR_EXPORT int DecimalPrecision2DecimalPlaces(DecimalPrecision precision);
// True when the precision keeps trailing zeros.
TEVKOR_EXPORT bool IsFixedDecimalPrecision(DecimalPrecision precision);
// The fraction precision of an inch denominator (2 to 256). With `roundDown` a denominator that is no
// power of two takes the next smaller one; otherwise, and for anything below 2, there is no fraction.
TEVKOR_EXPORT FractionPrecision FractionFactor2FractionPrecision(int denominator, bool roundDown);
// The denominator of a fraction precision (1 for none).
TEVKOR_EXPORT int FractionPrecision2FractionFactor(FractionPrecision precision);

// The host's inch fraction as a precision.
TEVKOR_EXPORT FractionPrecision GetGlobalFractionPrecisionFromKorvane();
// The host's current settings for lengths (result type length, the document's length unit).
TEVKOR_EXPORT DimensionSettings GetGlobalLengthDimensionSettings();
// The host's length settings with the result type replaced.
TEVKOR_EXPORT DimensionSettings GetGlobalDimensionSettingsSetResultType(int resultType);
// The host's length settings with the length unit replaced.
TEVKOR_EXPORT DimensionSettings GetGlobalDimensionSettingsSetLengthUnits(int lengthUnits);
// The host's angle settings with the angle unit replaced.
TEVKOR_EXPORT DimensionSettings GetGlobalDimensionSettingsSetAngleUnits(int angleUnits);
// The host's current settings for angles.
TEVKOR_EXPORT DimensionSettings GetGlobalAngleDimensionSettingsFromKorvane();
// The host's current settings of the other kinds: each with its result type, the units following the
// document's metric or imperial length unit, and the host's decimals for numbers.
TEVKOR_EXPORT DimensionSettings GetGlobalWeightDimensionSettings();
TEVKOR_EXPORT DimensionSettings GetGlobalLengthAreaDimensionSettings();
TEVKOR_EXPORT DimensionSettings GetGlobalLoadDimensionSettings();
TEVKOR_EXPORT DimensionSettings GetGlobalDensityDimensionSettings();
TEVKOR_EXPORT DimensionSettings GetGlobalCountPerLengthDimensionSettings();

// True for the inch, feet and feet-and-inches units (5 to 11).
TEVKOR_EXPORT bool IsImperialUnit(int lengthUnits);
// True for the imperial units written with decimals: decimal inches, feet, decimal feet-and-inches.
TEVKOR_EXPORT bool IsImperialDecimalUnit(int lengthUnits);
// True for the exact inch and feet-and-inches units.
TEVKOR_EXPORT bool IsImperialExactUnit(int lengthUnits);
// True for the length result type.
TEVKOR_EXPORT bool IsLenghtUnit(int resultType);
// True for the angle result type.
TEVKOR_EXPORT bool IsAngleUnit(int resultType);
// True for plain numbers.
TEVKOR_EXPORT bool IsNumberUnit(int resultType);

// The size of one length unit in millimetres (25.4 for every inch form); 1.0 for an unknown number.
TEVKOR_EXPORT double LengthUnitInMillimeters(int lengthUnits);
// The size of one angle unit in radians; 1.0 for an unknown number.
TEVKOR_EXPORT double AngleUnitInRadians(int angleUnits);

// The host's default length settings for small sizes: millimetres while the document measures in a metric
// unit, else the document's imperial unit.
TEVKOR_EXPORT DimensionSettings GetDefaultDimensionSettingsForMmOrInch();
// True for the metric length units (millimetres to kilometres).
TEVKOR_EXPORT bool IsMetricUnit(int lengthUnits);

} // namespace Korvane::Formatter
