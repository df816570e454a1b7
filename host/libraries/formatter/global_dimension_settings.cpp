#include "include/tevkor/string_formatter.h"
#include "include/tevkor/unit_settings.h"

namespace Korvane::Formatter {

namespace {

// The formatter's angle unit of the host's angle setting.
int FormatterAngleUnits(int hostAngleUnit) {
    switch (hostAngleUnit) {
    case AngleUnit::Radians:
        return AU_Radian;
    case AngleUnit::Gon:
        return AU_Gon;
    default:
        return AU_Degree;
    }
}

// The host's settings as one value: the document's units for every kind, imperial kinds following the
// length unit, fixed decimals and no suffix.
DimensionSettings HostSettings(int resultType, int decimals) {
    const HostUnitSettings host = GetHostUnitSettings();
    const bool imperial = IsImperialUnit(host.lengthUnits);
    DimensionSettings settings;
    settings.SetResultType(resultType);
    settings.SetLengthUnits(host.lengthUnits);
    settings.SetAngleUnits(FormatterAngleUnits(host.angleUnit));
    settings.SetDecimalPrecision(DecimalPlaces2DecimalPrecision(decimals, true));
    settings.SetFractionPrecision(GetGlobalFractionPrecisionFromKorvane());
    settings.SetUnitSuffix(US_None);
    settings.SetWeightUnits(host.weightUnits);
    settings.SetLengthAreatUnits(imperial ? LAU_SquareInchPerFoot : LAU_SquareCentimeterPerMeter);
    settings.SetLoadUnits(imperial ? LDU_PoundPerSquareFoot : LDU_KiloNewtonPerSquareMeter);
    settings.SetDensityUnits(imperial ? DU_PoundPerCubicFoot : DU_KilogramPerCubicMeter);
    settings.SetCountPerLengthUnits(imperial ? CPL_PerFoot : CPL_PerMeter);
    return settings;
}

int DecimalsOf(int resultType) {
    const HostUnitSettings host = GetHostUnitSettings();
    switch (resultType) {
    case RT_Length:
    case RT_Area:
    case RT_Volume:
        return host.lengthDecimals;
    case RT_Angle:
        return host.angleDecimals;
    default:
        return host.numberDecimals;
    }
}

DimensionSettings HostSettings(int resultType) {
    return HostSettings(resultType, DecimalsOf(resultType));
}

} // namespace

FractionPrecision GetGlobalFractionPrecisionFromKorvane() {
    return FractionFactor2FractionPrecision(cgieiwc_C_(HostSetting::InchFraction), true);
}

DimensionSettings GetGlobalLengthDimensionSettings() {
    return HostSettings(RT_Length);
}

DimensionSettings GetGlobalDimensionSettingsSetResultType(int resultType) {
    return HostSettings(resultType);
}

DimensionSettings GetGlobalDimensionSettingsSetLengthUnits(int lengthUnits) {
    DimensionSettings settings = HostSettings(RT_Length);
    settings.SetLengthUnits(lengthUnits);
    return settings;
}

DimensionSettings GetGlobalDimensionSettingsSetAngleUnits(int angleUnits) {
    DimensionSettings settings = HostSettings(RT_Angle);
    settings.SetAngleUnits(angleUnits);
    return settings;
}

DimensionSettings GetGlobalAngleDimensionSettingsFromKorvane() {
    return HostSettings(RT_Angle);
}

DimensionSettings GetGlobalWeightDimensionSettings() {
    return HostSettings(RT_Weight);
}

DimensionSettings GetGlobalLengthAreaDimensionSettings() {
    return HostSettings(RT_LengthArea);
}

DimensionSettings GetGlobalLoadDimensionSettings() {
    return HostSettings(RT_Load);
}

DimensionSettings GetGlobalDensityDimensionSettings() {
    return HostSettings(RT_Density);
}

DimensionSettings GetGlobalCountPerLengthDimensionSettings() {
    return HostSettings(RT_CountPerLength);
}

} // namespace Korvane::Formatter
