#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace PrecisionCollectionHandler {

// One measurement unit's choice of decimal places, as one element of the precision file.
struct FORMLOOM_EXPORT PrecisionPrescription {
    // The measurement units in the numbering the host's native code shares. The file stores the names.
    enum MeasurementUnitTypeEnum : std::int32_t {
        UndefinedUnitType = -1,
        longitudinal_mm = 0,
        longitudinal_cm = 1,
        longitudinal_dm = 2,
        longitudinal_m = 3,
        longitudinal_km = 4,
        longitudinal_inch = 5,
        longitudinal_feet = 6,
        area_mm = 7,
        area_cm = 8,
        area_dm = 9,
        area_m = 10,
        area_km = 11,
        area_inch = 12,
        area_feet = 13,
        volume_mm = 14,
        volume_cm = 15,
        volume_dm = 16,
        volume_m = 17,
        volume_km = 18,
        volume_inch = 19,
        volume_feet = 20,
        angle_deg = 21,
        angle_rad = 22,
        angle_gon = 23,
        gradient_angle = 24,
        gradient_ratio = 25,
        gradient_percent = 26,
        gradient_promile = 27,
        EndOfUnitType = 28,
    };

    // The precision of a unit that has no entry of its own.
    static constexpr int FallbackPrecision = 4;
    // The text id that describes a unit outside the table.
    static constexpr int FallbackDescriptionTextId = 3200240;

    // The unit this choice is for.
    MeasurementUnitTypeEnum UnitId = UndefinedUnitType;
    // The number of decimal places.
    int UnitPrecision = FallbackPrecision;

    // The default precision of `unit`: the table's value for 0 to 27, 4 for every other value.
    static int DefaultPrecision(MeasurementUnitTypeEnum unit);
    // The host text id that describes `unit`; 3200240 outside 0 to 27.
    static int DescriptionTextId(MeasurementUnitTypeEnum unit);
    // The name the file stores for `unit`; the name of `UndefinedUnitType` for a value without a name.
    static QString UnitName(MeasurementUnitTypeEnum unit);
    // The unit of a stored name (exact spelling, as the file's serializer requires); none when unknown.
    static std::optional<MeasurementUnitTypeEnum> UnitFromName(QStringView name);
    // `unit` itself when it has a name (-1 to 28), else `UndefinedUnitType`, so that every entry the store
    // keeps can be written back.
    static MeasurementUnitTypeEnum Normalized(MeasurementUnitTypeEnum unit);
    // The unit of a native unit number: 0 to 27 map to themselves, every other number to `UndefinedUnitType`.
    static MeasurementUnitTypeEnum ConvertMeasurementUnitType(int nativeUnit);
};

} // namespace PrecisionCollectionHandler
