#pragma once

#include "include/tevkor/tevkor_export.h"

#include <cstdint>

// The host formatter's settings of one dimension value: what kind of value it is, the unit of every kind,
// the decimal and fraction precision and whether the unit is written after the number. Native records
// carry it inline in 104 bytes, so its layout is fixed.
namespace Korvane::Formatter {

// The kind of a value; it selects which of the unit fields applies.
enum ResultType : std::int32_t {
    RT_Number = 0,
    RT_Length = 1,
    RT_Area = 2,
    RT_Volume = 3,
    RT_Angle = 4,
    RT_Weight = 5,
    RT_LengthArea = 6,
    RT_Load = 7,
    RT_Density = 8,
    RT_CountPerLength = 9,
};

// Length units. Imperial units come in three forms: decimal (12.375"), with fractions of the fraction
// precision (12 3/8"), and exact (fractions only where the value is one, decimals otherwise).
enum LengthUnits : std::int32_t {
    LU_Millimeter = 0,
    LU_Centimeter = 1,
    LU_Decimeter = 2,
    LU_Meter = 3,
    LU_Kilometer = 4,
    LU_InchDecimal = 5,
    LU_Inch = 6,
    LU_InchExact = 7,
    LU_Feet = 8,
    LU_FeetInchDecimal = 9,
    LU_FeetInch = 10,
    LU_FeetInchExact = 11,
};

// Angle units; angles are held in radians.
enum AngleUnits : std::int32_t { AU_Radian = 0, AU_Degree = 1, AU_Gon = 2 };

// Weights are held in kilograms.
enum WeightUnits : std::int32_t { WU_Kilogram = 0, WU_Ton = 1, WU_USTon = 2, WU_Pound = 3 };

// Cross-section area per length, held in cm²/m.
enum LengthAreatUnits : std::int32_t { LAU_SquareCentimeterPerMeter = 0, LAU_SquareInchPerFoot = 1 };

// Surface loads, held in kN/m².
enum LoadUnits : std::int32_t { LDU_KiloNewtonPerSquareMeter = 0, LDU_PoundPerSquareFoot = 1 };

// Densities, held in kg/m³.
enum DensityUnits : std::int32_t { DU_KilogramPerCubicMeter = 0, DU_PoundPerCubicFoot = 1 };

// Pieces per length, held per metre.
enum CountPerLengthUnits : std::int32_t { CPL_PerMeter = 0, CPL_PerFoot = 1 };

// Kinds the parser accepts for completeness; only their base unit (0) exists here.
enum PressureUnits : std::int32_t { PU_Base = 0 };
enum InclinationUnits : std::int32_t { IU_Base = 0 };
enum SpecificWeightUnits : std::int32_t { SWU_Base = 0 };
enum LengthWeightUnits : std::int32_t { LWU_Base = 0 };
enum AreaWeighttUnits : std::int32_t { AWU_Base = 0 };
enum CraneWeightUnits : std::int32_t { CWU_Base = 0 };
enum ThermalConductivityUnits : std::int32_t { TCU_Base = 0 };

// Decimal places 0 to 8. Fixed places always show that many digits (12.500); with the dynamic flag added
// they are the most shown, and trailing zeros go (12.5).
enum DecimalPrecision : std::int32_t {
    DP_0 = 0,
    DP_1 = 1,
    DP_2 = 2,
    DP_3 = 3,
    DP_4 = 4,
    DP_5 = 5,
    DP_6 = 6,
    DP_7 = 7,
    DP_8 = 8,
    DP_DynamicFlag = 0x10,
};

// The inch fraction: none (whole inches), or 1/2 to 1/256.
enum FractionPrecision : std::int32_t {
    FP_None = 0,
    FP_2 = 9,
    FP_4 = 10,
    FP_8 = 11,
    FP_16 = 12,
    FP_32 = 13,
    FP_64 = 14,
    FP_128 = 15,
    FP_256 = 16,
};

// Whether the formatter writes the unit after the number.
enum UnitSuffix : std::int32_t { US_None = 0, US_FromUnits = 1 };

// The most decimal places a precision can hold.
inline constexpr int MaxDecimalPlaces = 8;

struct TEVKOR_EXPORT DimensionSettings {
    // A plain number in millimetres and degrees, two fixed decimals, no fraction, no suffix.
    DimensionSettings() = default;
    // All units at once, in this order; the kinds not named take their base unit.
    DimensionSettings(int resultType, int lengthUnits, int angleUnits, int decimalPrecision,
                      int fractionPrecision, int unitSuffix, int weightUnits, int lengthAreatUnits,
                      int loadUnits, int densityUnits, int countPerLengthUnits);

    // The fields by the formatter's names: each getter reads, each setter replaces one field.
    ResultType GetResultType() const { return ResultType(m_ResultType); }
    LengthUnits GetLengthUnits() const { return LengthUnits(m_LengthUnits); }
    AngleUnits GetAngleUnits() const { return AngleUnits(m_AngleUnits); }
    WeightUnits GetWeightUnits() const { return WeightUnits(m_WeightUnits); }
    LengthAreatUnits GetLengthAreatUnits() const { return LengthAreatUnits(m_LengthAreatUnits); }
    LoadUnits GetLoadUnits() const { return LoadUnits(m_LoadUnits); }
    DensityUnits GetDensityUnits() const { return DensityUnits(m_DensityUnits); }
    PressureUnits GetPressureUnits() const { return PressureUnits(m_PressureUnits); }
    CountPerLengthUnits GetCountPerLengthUnits() const { return CountPerLengthUnits(m_CountPerLengthUnits); }
    DecimalPrecision GetDecimalPrecision() const { return DecimalPrecision(m_DecimalPrecision); }
    FractionPrecision GetFractionPrecision() const { return FractionPrecision(m_FractionPrecision); }
    UnitSuffix GetUnitSuffix() const { return UnitSuffix(m_UnitSuffix); }

    void SetResultType(int value) { m_ResultType = value; }
    void SetLengthUnits(int value) { m_LengthUnits = value; }
    void SetAngleUnits(int value) { m_AngleUnits = value; }
    void SetWeightUnits(int value) { m_WeightUnits = value; }
    void SetLengthAreatUnits(int value) { m_LengthAreatUnits = value; }
    void SetLoadUnits(int value) { m_LoadUnits = value; }
    void SetDensityUnits(int value) { m_DensityUnits = value; }
    void SetPressureUnits(int value) { m_PressureUnits = value; }
    void SetCountPerLengthUnits(int value) { m_CountPerLengthUnits = value; }
    void SetDecimalPrecision(int value) { m_DecimalPrecision = value; }
    void SetFractionPrecision(int value) { m_FractionPrecision = value; }
    void SetUnitSuffix(int value) { m_UnitSuffix = value; }

    // The fields, in the order native records carry them.
    std::int32_t m_ResultType = RT_Number;
    std::int32_t m_LengthUnits = LU_Millimeter;
    std::int32_t m_AngleUnits = AU_Degree;
    std::int32_t m_InclinationUnits = IU_Base;
    std::int32_t m_SpecificWeightUnits = SWU_Base;
    std::int32_t m_DensityUnits = DU_KilogramPerCubicMeter;
    std::int32_t m_PressureUnits = PU_Base;
    std::int32_t m_LengthWeightUnits = LWU_Base;
    std::int32_t m_LengthAreatUnits = LAU_SquareCentimeterPerMeter;
    std::int32_t m_AreaWeighttUnits = AWU_Base;
    std::int32_t m_WeightUnits = WU_Kilogram;
    std::int32_t m_CraneWeightUnits = CWU_Base;
    std::int32_t m_LoadUnits = LDU_KiloNewtonPerSquareMeter;
    std::int32_t m_ThermalConductivityUnits = TCU_Base;
    std::int32_t m_CountPerLengthUnits = CPL_PerMeter;
    std::int32_t m_DecimalPrecision = DP_2;
    std::int32_t m_FractionPrecision = FP_None;
    std::int32_t m_UnitSuffix = US_None;
    std::int32_t m_Reserved[8]{};
};
static_assert(sizeof(DimensionSettings) == 104);

} // namespace Korvane::Formatter
