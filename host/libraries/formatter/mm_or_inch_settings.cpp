#include "include/tevkor/string_formatter.h"

namespace Korvane::Formatter {

DimensionSettings GetDefaultDimensionSettingsForMmOrInch() {
    DimensionSettings settings = GetGlobalLengthDimensionSettings();
    if (IsMetricUnit(settings.GetLengthUnits()))
        settings.SetLengthUnits(LU_Millimeter);
    return settings;
}

bool IsMetricUnit(int lengthUnits) {
    return lengthUnits >= LU_Millimeter && lengthUnits <= LU_Kilometer;
}

} // namespace Korvane::Formatter
