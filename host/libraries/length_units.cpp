/*
 * Translates between the formatter's length unit in the host settings and the coarser units of the
 * resource store. Reading maps several formatter units to one coarse unit, and setting picks one
 * formatter unit for each coarse one.
 */
#include "include/tevkor/resource_store.h"
#include "include/tevkor/string_formatter.h"
#include "include/tevkor/unit_settings.h"

#include <array>

namespace {

using namespace Korvane::Formatter;

// The resource store's coarse unit of each formatter length unit: the one its values are listed in.
constexpr std::array<KorvaneLengthUnit, 12> CoarseUnits{
    KorvaneLengthUnit::Millimetre, KorvaneLengthUnit::Centimetre, KorvaneLengthUnit::Centimetre,
    KorvaneLengthUnit::Metre,      KorvaneLengthUnit::Metre,      KorvaneLengthUnit::Inch,
    KorvaneLengthUnit::Inch,       KorvaneLengthUnit::Inch,       KorvaneLengthUnit::Foot,
    KorvaneLengthUnit::Foot,       KorvaneLengthUnit::Foot,       KorvaneLengthUnit::Foot};

// The formatter's unit for each coarse unit.
constexpr std::array<int, 5> FormatterUnits{LU_Millimeter, LU_Centimeter, LU_Meter, LU_Inch, LU_FeetInch};

} // namespace

KorvaneLengthUnit GetCurrentLengthUnit() {
    const int units = GetHostUnitSettings().lengthUnits;
    // The setting is the index: 1 and 2 both give Centimetre, and a number outside the table gives
    // Millimetre.
    return units >= 0 && units < int(CoarseUnits.size()) ? CoarseUnits[std::size_t(units)]
                                                         : KorvaneLengthUnit::Millimetre;
}

bool SetCurrentLengthUnit(int unit) {
    if (unit < int(KorvaneLengthUnit::Millimetre) || unit > int(KorvaneLengthUnit::Foot))
        return false;
    // The unit's number is the index, so FormatterUnits must follow the order of
    // KorvaneLengthUnit; Foot is stored as LU_FeetInch.
    return SetHostLengthUnits(FormatterUnits[std::size_t(unit)]);
}

bool IsImperialLengthUnit(KorvaneLengthUnit unit) {
    return unit == KorvaneLengthUnit::Inch || unit == KorvaneLengthUnit::Foot;
}
