#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/precision_for_measurement_units.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace PrecisionCollectionHandler {

// One measurement unit's choice of decimal places, as one element of the precision file.
struct FORMLOOM_EXPORT PrecisionPrescription {
    // The measurement units in the numbering the host's native code shares (its enumeration gives every
    // value). The file stores the names.
    enum MeasurementUnitTypeEnum : std::int32_t {
        UndefinedUnitType = -1,
        longitudinal_mm = std::int32_t(_MeasurementUnitTypeEnum::longitudinal_mm),
        longitudinal_cm = std::int32_t(_MeasurementUnitTypeEnum::longitudinal_cm),
        longitudinal_dm = std::int32_t(_MeasurementUnitTypeEnum::longitudinal_dm),
        longitudinal_m = std::int32_t(_MeasurementUnitTypeEnum::longitudinal_m),
        longitudinal_km = std::int32_t(_MeasurementUnitTypeEnum::longitudinal_km),
        longitudinal_inch = std::int32_t(_MeasurementUnitTypeEnum::longitudinal_inch),
        longitudinal_feet = std::int32_t(_MeasurementUnitTypeEnum::longitudinal_feet),
        area_mm = std::int32_t(_MeasurementUnitTypeEnum::area_mm),
        area_cm = std::int32_t(_MeasurementUnitTypeEnum::area_cm),
        area_dm = std::int32_t(_MeasurementUnitTypeEnum::area_dm),
        area_m = std::int32_t(_MeasurementUnitTypeEnum::area_m),
        area_km = std::int32_t(_MeasurementUnitTypeEnum::area_km),
        area_inch = std::int32_t(_MeasurementUnitTypeEnum::area_inch),
        area_feet = std::int32_t(_MeasurementUnitTypeEnum::area_feet),
        volume_mm = std::int32_t(_MeasurementUnitTypeEnum::volume_mm),
        volume_cm = std::int32_t(_MeasurementUnitTypeEnum::volume_cm),
        volume_dm = std::int32_t(_MeasurementUnitTypeEnum::volume_dm),
        volume_m = std::int32_t(_MeasurementUnitTypeEnum::volume_m),
        volume_km = std::int32_t(_MeasurementUnitTypeEnum::volume_km),
        volume_inch = std::int32_t(_MeasurementUnitTypeEnum::volume_inch),
        volume_feet = std::int32_t(_MeasurementUnitTypeEnum::volume_feet),
        angle_deg = std::int32_t(_MeasurementUnitTypeEnum::angle_deg),
        angle_rad = std::int32_t(_MeasurementUnitTypeEnum::angle_rad),
        angle_gon = std::int32_t(_MeasurementUnitTypeEnum::angle_gon),
        gradient_angle = std::int32_t(_MeasurementUnitTypeEnum::gradient_angle),
        gradient_ratio = std::int32_t(_MeasurementUnitTypeEnum::gradient_ratio),
        gradient_percent = std::int32_t(_MeasurementUnitTypeEnum::gradient_percent),
        gradient_promile = std::int32_t(_MeasurementUnitTypeEnum::gradient_promile),
        EndOfUnitType = gradient_promile + 1,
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
