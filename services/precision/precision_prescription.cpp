/*
 * Answers questions about measurement units from one constant table holding the stored name,
 * default precision and describing text id. Lookups by unit go through RowOf, which uses the
 * enumeration value as the table index, while UnitFromName searches the names in the other
 * direction. The two markers around the numbered range, -1 and 28, have names but no row, so the
 * name functions handle them separately and the number functions give their fallbacks. Normalized
 * and ConvertMeasurementUnitType bring foreign values into range by slightly different bounds.
 */
#include "services/precision/precision_prescription.h"

#include <array>

namespace PrecisionCollectionHandler {

namespace {

using Unit = PrecisionPrescription::MeasurementUnitTypeEnum;

// The units of the numbered range with their stored name, default precision and describing text id.
struct UnitRow {
    Unit unit;
    // This spelling is part of the file form: UnitFromName compares it exactly, so after a change
    // here the name in files already stored is no longer recognised.
    const char* name;
    int defaultPrecision;
    int descriptionTextId;
};

// Row order is the lookup key: row n, counted from zero, has to hold the unit numbered n. RowOf
// does not compare the unit field, so a misplaced row would silently give another unit's values.
// For example, area_mm follows the seven length units, sits at index 7 and gives precision 2.
constexpr std::array<UnitRow, 28> UnitTable{{
    {PrecisionPrescription::longitudinal_mm, "longitudinal_mm", 2, 300140},
    {PrecisionPrescription::longitudinal_cm, "longitudinal_cm", 3, 300141},
    {PrecisionPrescription::longitudinal_dm, "longitudinal_dm", 4, 300142},
    {PrecisionPrescription::longitudinal_m, "longitudinal_m", 5, 300143},
    {PrecisionPrescription::longitudinal_km, "longitudinal_km", 8, 300783},
    {PrecisionPrescription::longitudinal_inch, "longitudinal_inch", 2, 900052},
    {PrecisionPrescription::longitudinal_feet, "longitudinal_feet", 3, 900081},
    {PrecisionPrescription::area_mm, "area_mm", 2, 10900079},
    {PrecisionPrescription::area_cm, "area_cm", 3, 10900080},
    {PrecisionPrescription::area_dm, "area_dm", 4, 10900081},
    {PrecisionPrescription::area_m, "area_m", 5, 900084},
    {PrecisionPrescription::area_km, "area_km", 8, 900131},
    {PrecisionPrescription::area_inch, "area_inch", 2, 900164},
    {PrecisionPrescription::area_feet, "area_feet", 3, 900176},
    {PrecisionPrescription::volume_mm, "volume_mm", 2, 10900082},
    {PrecisionPrescription::volume_cm, "volume_cm", 3, 10900083},
    {PrecisionPrescription::volume_dm, "volume_dm", 4, 10900084},
    {PrecisionPrescription::volume_m, "volume_m", 5, 1400504},
    {PrecisionPrescription::volume_km, "volume_km", 8, 900149},
    {PrecisionPrescription::volume_inch, "volume_inch", 2, 900201},
    {PrecisionPrescription::volume_feet, "volume_feet", 3, 900203},
    {PrecisionPrescription::angle_deg, "angle_deg", 6, 300145},
    {PrecisionPrescription::angle_rad, "angle_rad", 6, 300146},
    {PrecisionPrescription::angle_gon, "angle_gon", 6, 300147},
    // The slope angle is shown with fewer places than the other angles.
    {PrecisionPrescription::gradient_angle, "gradient_angle", 4, 100007},
    {PrecisionPrescription::gradient_ratio, "gradient_ratio", 6, 100421},
    {PrecisionPrescription::gradient_percent, "gradient_percent", 6, 100419},
    {PrecisionPrescription::gradient_promile, "gradient_promile", 6, 100420},
}};

constexpr const char* UndefinedName = "UndefinedUnitType";
constexpr const char* EndName = "EndOfUnitType";

const UnitRow* RowOf(Unit unit) {
    const int index = static_cast<int>(unit);
    // Both ends are tested because the markers -1 and 28 are valid enumeration values that have no
    // row.
    if (index < 0 || index >= static_cast<int>(UnitTable.size()))
        return nullptr;
    return &UnitTable[static_cast<std::size_t>(index)];
}

} // namespace

int PrecisionPrescription::DefaultPrecision(MeasurementUnitTypeEnum unit) {
    const UnitRow* row = RowOf(unit);
    return row ? row->defaultPrecision : FallbackPrecision;
}

int PrecisionPrescription::DescriptionTextId(MeasurementUnitTypeEnum unit) {
    const UnitRow* row = RowOf(unit);
    return row ? row->descriptionTextId : FallbackDescriptionTextId;
}

QString PrecisionPrescription::UnitName(MeasurementUnitTypeEnum unit) {
    if (const UnitRow* row = RowOf(unit))
        return QString::fromLatin1(row->name);
    return QString::fromLatin1(unit == EndOfUnitType ? EndName : UndefinedName);
}

std::optional<PrecisionPrescription::MeasurementUnitTypeEnum>
PrecisionPrescription::UnitFromName(QStringView name) {
    for (const UnitRow& row : UnitTable) {
        if (name == QLatin1StringView(row.name))
            return row.unit;
    }
    // The markers are accepted as well, so each name that UnitName can produce reads back as a
    // unit.
    if (name == QLatin1StringView(UndefinedName))
        return UndefinedUnitType;
    if (name == QLatin1StringView(EndName))
        return EndOfUnitType;
    return std::nullopt;
}

PrecisionPrescription::MeasurementUnitTypeEnum
PrecisionPrescription::Normalized(MeasurementUnitTypeEnum unit) {
    const int value = static_cast<int>(unit);
    // Both markers are inside these bounds: 28 stays EndOfUnitType, while 29 or -2 becomes
    // UndefinedUnitType.
    return value >= UndefinedUnitType && value <= EndOfUnitType ? unit : UndefinedUnitType;
}

PrecisionPrescription::MeasurementUnitTypeEnum
PrecisionPrescription::ConvertMeasurementUnitType(int nativeUnit) {
    // Stricter than Normalized at the upper end: 28 turns into UndefinedUnitType here but is kept
    // there.
    if (nativeUnit < longitudinal_mm || nativeUnit > gradient_promile)
        return UndefinedUnitType;
    return static_cast<MeasurementUnitTypeEnum>(nativeUnit);
}

} // namespace PrecisionCollectionHandler
