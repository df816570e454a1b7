/*
 * Fixes the vocabularies of the edit box: the kind of value it holds, how its content was judged,
 * which limits apply and which units it works in or shows. An enum class can hold an int that
 * matches no member, so code that casts a stored number must test it before relying on it. Q_ENUM
 * also publishes the spelling of the members to Qt's meta-object system, so a rename changes what
 * a lookup by name finds, even where the number stays the same.
 */
#pragma once

#include "include/formloom/formloom_export.h"

#include <QObject>

namespace KorvaneWpfControls {

// The edit box's enumerations. `KorvaneEditBox` derives from this gadget, so they read as
// `KorvaneEditBox::EditBoxTypeEnum`; the pure rule files of the edit box use them without the widget.
// The numbers are those stored files, legacy items and XAML carry.
class FORMLOOM_EXPORT KorvaneEditBoxEnums {
    // Gives the class a static meta-object without making it a QObject; the Q_ENUM lines need it.
    Q_GADGET
public:
    enum class EditBoxTypeEnum {
        Undefined = -1,
        StringVal = 0,
        IntVal = 1,
        DoubleVal = 2,
        DateAs_IntVal = 3,
        FileName = 4,
        FilePath = 5,
        TimeVal = 6,
        TimeVal_HMS = 7,
        VectorVal = 8,
    };
    Q_ENUM(EditBoxTypeEnum)

    enum class ExternalValidationTypeEnum {
        NoExternalValidation = 0,
        AccordingToTheAblaufNumber = 1,
        AccordingToTheConverterGuid = 2,
        BasicExternal = 3,
        ComplexWithDependencies = 4,
    };
    Q_ENUM(ExternalValidationTypeEnum)

    enum class ControlContentStatusEnum {
        // FireEvent of the box goes on only for this member. The other three stop it alike: a box
        // out of range and a box without input both raise no finish event and write no binding.
        Content_IsOk = 0,
        Content_OutOfRange = 1,
        Content_IncorrectValue = 2,
        Content_NoInput = 3,
    };
    Q_ENUM(ControlContentStatusEnum)

    enum class ControlBkColorStatusEnum {
        BackgroundColor_Default = 0,
        BackgroundColor_LenghtValue = 1,
        BackgroundColor_AngleValue = 2,
        BackgroundColor_NumberValue = 3,
    };
    Q_ENUM(ControlBkColorStatusEnum)

    enum class DisplayFormatTypeEnum {
        Undefined = -1,
        Default = 0,
        General = 1,
        Exponentional = 2,
    };
    Q_ENUM(DisplayFormatTypeEnum)

    enum class BoundaryRestrictionTypeEnum {
        // CorrectDoubleValueAccordingToMinMax gets this value and the two limits but no inclusive
        // flags, so this is the only argument there that can tell whether a limit itself is
        // allowed.
        BRT_Undefined = -1,
        BRT_Default = 0,
        BRT_GreatThanZero = 1,
        BRT_ZeroAndPositives = 2,
        BRT_LessThanZero = 3,
        BRT_ZeroAndNegatives = 4,
        BRT_EqualMinMax = 5,
        BRT_AbsDefault = 6,
        BRT_DefaultOpenOpen = 7,
        BRT_DefaultOpenClosed = 8,
        BRT_DefaultClosedOpen = 9,
    };
    Q_ENUM(BoundaryRestrictionTypeEnum)

    enum class InputCheckTypeEnum {
        InputCheck_Undefined = -1,
        InputCheck_General = 0,
        InputCheck_OnlyUserInput = 1,
        InputCheck_OnlyUserInputStrict = 2,
    };
    Q_ENUM(InputCheckTypeEnum)

    // Stored by the precision file under the type name "KorvaneEditBoxDimensionFactorTypeEnum". There is no
    // member 3; the number still arrives from old data and is refused where a kind is needed.
    enum class DimensionFactorTypeEnum {
        DimensionFactorType_Undefined = -1,
        DimensionFactorType_Length = 0,
        DimensionFactorType_Area = 1,
        DimensionFactorType_Volume = 2,
        // The range helpers single this kind out: they pass true to the range rule for it and
        // false for the other kinds, undefined included.
        DimensionFactorType_Angle = 4,
        DimensionFactorType_Currency = 5,
        DimensionFactorType_Weight = 6,
        DimensionFactorType_LengthArea = 7,
        DimensionFactorType_Load = 8,
        DimensionFactorType_Density = 9,
        DimensionFactorType_CountPerLength = 10,
    };
    Q_ENUM(DimensionFactorTypeEnum)

    enum class UnitConversionTypeEnum {
        UCT_Undefined = -1,
        UCT_Default = 0,
        UCT_UserDefined = 1,
        UCT_UserDefinedExternal = 2,
    };
    Q_ENUM(UnitConversionTypeEnum)

    enum class Metrical_UnitTypeEnum {
        MUT_Undefined = -1,
        MUT_Default = 0,
        // From here to MUT_Kilo the number less 4 is the power of ten: MUT_Mili gives 1 - 4 = -3,
        // MUT_Base 0, MUT_Kilo 3. MUT_Default lies outside this row.
        MUT_Mili = 1,
        MUT_Centi = 2,
        MUT_Deci = 3,
        MUT_Base = 4,
        MUT_Deka = 5,
        MUT_Hecto = 6,
        MUT_Kilo = 7,
    };
    Q_ENUM(Metrical_UnitTypeEnum)

    // There is no member 0.
    enum class Royal_UnitTypeEnum {
        RUT_Undefined = -1,
        // The default is 1 here, not 0 as in the metric list, so a zeroed variable matches no
        // member.
        RUT_Default = 1,
        RUT_Inches = 2,
        RUT_Feets = 3,
        RUT_FeetsAndInches = 4,
        RUT_USTon = 5,
        RUT_Pound = 6,
        RUT_Inch2Ft = 7,
    };
    Q_ENUM(Royal_UnitTypeEnum)

    enum class Royal_FractionTypeEnum {
        RFT_Undefined = -1,
        RFT_Default = 0,
        // The number is not the denominator. From RFT_1 on, the denominator is 2 to the power of
        // the number less 1: RFT_8 has number 4, and 2 to the power of 3 is 8.
        RFT_1 = 1,
        RFT_2 = 2,
        RFT_4 = 3,
        RFT_8 = 4,
        RFT_16 = 5,
        RFT_32 = 6,
        RFT_64 = 7,
        RFT_128 = 8,
        RFT_256 = 9,
    };
    Q_ENUM(Royal_FractionTypeEnum)

    enum class Angle_UnitTypeEnum {
        AUT_Undefined = -1,
        // A zeroed value already means radians, as this list has no default member.
        AUT_Radian = 0,
        AUT_Degree = 1,
        AUT_Goniometric = 2,
    };
    Q_ENUM(Angle_UnitTypeEnum)

    enum class Currency_UnitTypeEnum {
        CUT_Undefined = -1,
        CUT_Euro = 0,
        CUT_Turkey_Lira = 1,
        CUT_British_Pound = 2,
        CUT_Swiss_Franc = 3,
        CUT_US_Dollar = 4,
        CUT_UserDefined = 5,
    };
    Q_ENUM(Currency_UnitTypeEnum)

    enum class Weight_UnitTypeEnum {
        WUT_Undefined = -1,
        WUT_Gram = 0,
        WUT_KiloGram = 1,
        WUT_Ton = 2,
        // Pound comes before the US ton here, while Royal_UnitTypeEnum has them the other way
        // round (5 ton, 6 pound), so a constant offset between the two lists swaps them.
        WUT_Pound = 3,
        WUT_US_Ton = 4,
        WUT_UserDefined = 5,
    };
    Q_ENUM(Weight_UnitTypeEnum)

    // The unit shown behind the value.
    enum class DisplayedUnitTypeEnum {
        UnitType_Undefined = -1,
        UnitType_mm = 0,
        UnitType_cm = 1,
        UnitType_dm = 2,
        UnitType_m = 3,
        // Differs from UnitType_dm, number 2, only by the capital letter. A lookup that ignores
        // case would mix them up, and likewise their squares and cubes.
        UnitType_Dm = 4,
        UnitType_hm = 5,
        UnitType_km = 6,
        // The metric squares keep the order of the lengths, 7 higher (mm 0, mm2 7), and the cubes
        // 16 higher (mm3 16). Inch and foot follow each group but have no plain length member.
        UnitType_mm2 = 7,
        UnitType_cm2 = 8,
        UnitType_dm2 = 9,
        UnitType_m2 = 10,
        UnitType_Dm2 = 11,
        UnitType_hm2 = 12,
        UnitType_km2 = 13,
        UnitType_inch2 = 14,
        UnitType_foot2 = 15,
        UnitType_mm3 = 16,
        UnitType_cm3 = 17,
        UnitType_dm3 = 18,
        UnitType_m3 = 19,
        UnitType_Dm3 = 20,
        UnitType_hm3 = 21,
        UnitType_km3 = 22,
        UnitType_inch3 = 23,
        UnitType_foot3 = 24,
        // Degree comes before radian here, the reverse of Angle_UnitTypeEnum, so adding 25 to an
        // angle unit would turn radians into degrees. Map them by name.
        UnitType_Deg = 25,
        UnitType_Rad = 26,
        UnitType_Gon = 27,
        UnitType_cm2m = 28,
        UnitType_in2ft = 29,
        UnitType_kNm2 = 30,
        UnitType_lbft2 = 31,
        UnitType_kgm3 = 32,
        UnitType_lbft3 = 33,
        UnitType_Stkm = 34,
        UnitType_PcsFt = 35,
        UnitType_CurrencyFromKorvane = 36,
        // The currencies follow Currency_UnitTypeEnum, 37 higher: CUT_Euro 0 gives 37 and
        // CUT_UserDefined 5 gives 42.
        UnitType_Euro = 37,
        UnitType_Turkey_Lira = 38,
        UnitType_British_Pound = 39,
        UnitType_Swiss_Franc = 40,
        UnitType_US_Dollar = 41,
        UnitType_UserDefinedCurrency = 42,
        UnitType_UserDefined = 43,
        UnitSuffix_eNone = 44,
        UnitSuffix_eFromDimensionUnits = 45,
    };
    Q_ENUM(DisplayedUnitTypeEnum)
};

} // namespace KorvaneWpfControls
