#pragma once

#include "include/tevkor/dimension_settings.h"

#include <span>
#include <string_view>

namespace Korvane::Formatter {

// A unit word the parser reads after a number, with the size of one such unit in the base unit of the
// kind it belongs to (millimetres, mm², mm³, radians, kilograms, cm²/m, kN/m², kg/m³, pieces per metre).
struct UnitWord {
    std::wstring_view text;
    double factor;
};

// The unit tables of the formatter and the parser: one place for every factor and suffix.
class UnitCatalogue {
public:
    // The words a value of the result type may carry; longer words come before their prefixes.
    static std::span<const UnitWord> WordsOf(int resultType);
    // The size of one shown unit of the settings in the base unit: what a number without a unit means.
    static double DisplayFactor(const DimensionSettings& settings);
    // The suffix written after a number of the settings; "" for plain numbers.
    static std::wstring_view Suffix(const DimensionSettings& settings);
    // True when the suffix is a mark written right after the number (°, ', ") rather than after a blank.
    static bool IsMarkSuffix(std::wstring_view suffix);
};

} // namespace Korvane::Formatter
