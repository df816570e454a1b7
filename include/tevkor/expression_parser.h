#pragma once

#include "include/tevkor/dimension_settings.h"
#include "include/tevkor/tevkor_export.h"

#include <string>
#include <vector>

// The host's expression parser: what users type into value fields, numbers in the current culture's
// decimal mark, unit suffixes on terms (2*1.25m + 30cm, 5' 3 1/2", 3'-6", 90°), arithmetic with brackets.
// The result is in the base unit of the kind (millimetres, radians, ...). It never throws, refuses empty,
// non-finite and malformed input, and refuses texts longer than MaxExpressionLength.
namespace Korvane::Parser {

// The longest text the parser reads as one expression.
inline constexpr std::size_t MaxExpressionLength = 1024;
// The longest list MultiValuesParseServices reads.
inline constexpr std::size_t MaxMultiValuesCount = 10000;

class TEVKOR_EXPORT ExpressionParser {
public:
    // True with `value` in the base unit when the text is a valid number or expression. A number without
    // a unit is in the unit of the kind's field; the unit fields are left as they are.
    static bool
    ParseString(Formatter::ResultType& resultType, Formatter::LengthUnits& lengthUnits,
                Formatter::AngleUnits& angleUnits, Formatter::InclinationUnits& inclinationUnits,
                Formatter::SpecificWeightUnits& specificWeightUnits, Formatter::DensityUnits& densityUnits,
                Formatter::PressureUnits& pressureUnits, Formatter::LengthWeightUnits& lengthWeightUnits,
                Formatter::LengthAreatUnits& lengthAreatUnits, Formatter::AreaWeighttUnits& areaWeighttUnits,
                Formatter::WeightUnits& weightUnits, Formatter::CraneWeightUnits& craneWeightUnits,
                Formatter::LoadUnits& loadUnits,
                Formatter::ThermalConductivityUnits& thermalConductivityUnits,
                Formatter::CountPerLengthUnits& countPerLengthUnits, const std::wstring& text, double& value);

    // The same with the units of the settings.
    static bool ParseString(const Formatter::DimensionSettings& settings, const std::wstring& text,
                            double& value);
};

namespace ParseServices {

class TEVKOR_EXPORT MultiValuesParseServices {
public:
    // True with the values when every ";"-separated part of the text is an expression that parses with
    // the settings; an empty part, or more than MaxMultiValuesCount parts, fails the whole text.
    static bool ParseMultiValuesString(const Formatter::DimensionSettings& settings, const std::wstring& text,
                                       std::vector<double>& values);
};

} // namespace ParseServices

} // namespace Korvane::Parser

namespace Korvane::Skeleton {

class TEVKOR_EXPORT SkeletonGridInputServices {
public:
    // The values written one by one with the settings and joined with ";".
    static std::wstring GetStringFormatFromVector(const std::vector<double>& values,
                                                  const Formatter::DimensionSettings& settings);
};

} // namespace Korvane::Skeleton
