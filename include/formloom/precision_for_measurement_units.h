#pragma once

#include "include/formloom/formloom_export.h"

// The user's display precision per measurement unit, for the host's native code. The store is read and
// written on the host's GUI thread.

// The measurement units in the numbering shared with the framework's precision store.
enum class _MeasurementUnitTypeEnum : int {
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
};

extern "C" {
// Empties the store and loads the file, or creates the defaults when there is none.
FORMLOOM_EXPORT void PopulatePrecisionCollection();
// Writes the store to its file; an existing file is replaced only by a loaded or changed store.
FORMLOOM_EXPORT void StorePrecisionCollection();
// The number of decimal places for `unit`; a number outside the enumeration counts as the undefined unit.
FORMLOOM_EXPORT int GetPrecisionPrescription(_MeasurementUnitTypeEnum unit);
// The host text id that describes `unit`.
FORMLOOM_EXPORT int GetUnitTypeDescrTextID(_MeasurementUnitTypeEnum unit);
}
