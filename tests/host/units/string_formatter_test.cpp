/*
 * Pins down the exact text that StringFormatter produces for a value and a set of
 * DimensionSettings, and the helpers around it that map precisions and round values near a limit.
 * Most tests are tables: each row holds a value in its base unit, settings built by the shared
 * Settings helper and the expected text, and ExpectTexts compares them. A culture is fixed first
 * wherever a decimal mark appears in the result, because the formatter reads the current one.
 */
#include "include/tevkor/string_formatter.h"
#include "tests/fixture/test_fixture.h"
#include "tests/host/units/unit_test_support.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Formatter;
using formloom::test::ScopedCulture;
using formloom::test::Settings;

class StringFormatterTest : public formloom::test::FormloomTest {};

// One table row. The value is in the base unit of its kind, whatever unit is displayed:
// millimetres and their squares and cubes, radians, kilograms.
struct Case {
    double value;
    DimensionSettings settings;
    std::wstring text;
};

void ExpectTexts(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // Names the row in a failure report. The check is an EXPECT, so one wrong row does not
        // hide those after it.
        SCOPED_TRACE(testing::Message() << "value " << c.value << " result type " << c.settings.m_ResultType
                                        << " length units " << c.settings.m_LengthUnits);
        EXPECT_EQ(StringFormatter::ToString(c.value, c.settings), c.text);
    }
}

constexpr double Degree = std::numbers::pi / 180.0;

TEST_F(StringFormatterTest, MetricLengthsAreasAndVolumesInEveryUnit) {
    ScopedCulture culture(QLocale::English);
    // Areas and volumes divide by the square and cube of the unit: 2.5e6 mm² / 1000² = 2.5 m², and
    // / 10² = 25000 cm². The value 1e20 is larger than a 64-bit integer can hold, so its digits
    // cannot come from an integer conversion.
    ExpectTexts({
        {1234.5, Settings(RT_Length, LU_Millimeter, 1), L"1234.5 mm"},
        {1234.5, Settings(RT_Length, LU_Centimeter, 2), L"123.45 cm"},
        {1234.5, Settings(RT_Length, LU_Decimeter, 3), L"12.345 dm"},
        {1234.6, Settings(RT_Length, LU_Meter, 3), L"1.235 m"},
        {2500000.0, Settings(RT_Length, LU_Kilometer, 1), L"2.5 km"},
        {1500.0, Settings(RT_Length, LU_Meter, 3, true, FP_None, false), L"1.500"},
        {12000.0, Settings(RT_Length, LU_Meter, 3, false), L"12 m"}, // dynamic places drop the zeros
        {12500.0, Settings(RT_Length, LU_Meter, 3, false), L"12.5 m"},
        {-0.0004, Settings(RT_Length, LU_Millimeter, 2), L"0.00 mm"}, // never "-0.00"
        {-1500.0, Settings(RT_Length, LU_Meter, 2), L"-1.50 m"},
        {2.5e6, Settings(RT_Area, LU_Meter, 2), L"2.50 m\u00b2"},
        {2.5e6, Settings(RT_Area, LU_Centimeter, 0), L"25000 cm\u00b2"},
        {3.0e9, Settings(RT_Volume, LU_Meter, 1), L"3.0 m\u00b3"},
        {1e20, Settings(RT_Length, LU_Millimeter, 0), L"100000000000000000000 mm"},
    });
}

TEST_F(StringFormatterTest, ImperialLengthsInDecimalFractionAndFeetAndInchForms) {
    ScopedCulture culture(QLocale::English);
    const double inch = 25.4;
    // Fractions are counted in steps of the given denominator and then reduced: 12.375 in is 49.5
    // quarters, rounds to 50 and becomes 12 1/2. The Exact units use a fraction only when the
    // value falls on a step: 12.3 in is 98.4 eighths and stays decimal. In the carry row, 24 -
    // 1/512 in is 383.97 sixteenths, rounds to 384 and must show as 2'-0", not 1'-12". A minus
    // sign stands once, before the feet. Feet and inch marks remain without a unit suffix, since
    // they separate the parts.
    ExpectTexts({
        {12.375 * inch, Settings(RT_Length, LU_InchDecimal, 3), L"12.375\""},
        {12.375 * inch, Settings(RT_Length, LU_Inch, 2, true, FP_8), L"12 3/8\""},
        {12.375 * inch, Settings(RT_Length, LU_Inch, 2, true, FP_8, false), L"12 3/8"},
        {12.375 * inch, Settings(RT_Length, LU_Inch, 2, true, FP_4), L"12 1/2\""}, // nearest quarter
        {0.375 * inch, Settings(RT_Length, LU_Inch, 2, true, FP_256), L"3/8\""},   // reduced
        {-1.5 * inch, Settings(RT_Length, LU_Inch, 2, true, FP_2), L"-1 1/2\""},
        {12.3 * inch, Settings(RT_Length, LU_InchExact, 2, true, FP_8), L"12.30\""}, // not an eighth
        {12.25 * inch, Settings(RT_Length, LU_InchExact, 2, true, FP_8), L"12 1/4\""},
        {5.25 * 304.8, Settings(RT_Length, LU_Feet, 2), L"5.25'"},
        {63.5 * inch, Settings(RT_Length, LU_FeetInch, 2, true, FP_16), L"5'-3 1/2\""},
        {63.5 * inch, Settings(RT_Length, LU_FeetInch, 2, true, FP_16, false), L"5'-3 1/2\""},
        {60.0 * inch, Settings(RT_Length, LU_FeetInch, 2, true, FP_16), L"5'-0\""},
        {-42.0 * inch, Settings(RT_Length, LU_FeetInch, 2, true, FP_16), L"-3'-6\""},
        {3.0 * inch, Settings(RT_Length, LU_FeetInch, 2, true, FP_16), L"0'-3\""},
        {(24.0 - 1.0 / 512.0) * inch, Settings(RT_Length, LU_FeetInch, 2, true, FP_16), L"2'-0\""}, // carries
        {63.25 * inch, Settings(RT_Length, LU_FeetInchDecimal, 2), L"5'-3.25\""},
        {63.3 * inch, Settings(RT_Length, LU_FeetInchExact, 1, true, FP_4), L"5'-3.3\""},
        {63.25 * inch, Settings(RT_Length, LU_FeetInchExact, 1, true, FP_4), L"5'-3 1/4\""},
        {144.0 * inch * inch, Settings(RT_Area, LU_Inch, 1), L"144.0 in\u00b2"},
        {144.0 * inch * inch, Settings(RT_Area, LU_FeetInch, 1), L"1.0 ft\u00b2"},
    });
}

TEST_F(StringFormatterTest, AnglesAndTheOtherKinds) {
    ScopedCulture culture(QLocale::English);
    // The odd inputs are one imperial unit in the base unit. For reinforcement-style area per
    // length that is cm² per metre: 6.4516 cm² / 0.3048 m = 21.1667. For counts it is pieces per
    // metre: 1000 / 304.8 = 3.28 per metre is one per foot.
    ExpectTexts({
        {90.0 * Degree, Settings(RT_Angle, AU_Degree, 2), L"90.00\u00b0"},
        {90.0 * Degree, Settings(RT_Angle, AU_Gon, 1), L"100.0 gon"},
        {90.0 * Degree, Settings(RT_Angle, AU_Radian, 4), L"1.5708 rad"},
        {1500.0, Settings(RT_Weight, WU_Kilogram, 0), L"1500 kg"},
        {1500.0, Settings(RT_Weight, WU_Ton, 2), L"1.50 t"},
        {0.45359237, Settings(RT_Weight, WU_Pound, 1), L"1.0 lb"},
        {907.18474, Settings(RT_Weight, WU_USTon, 1), L"1.0 ton"},
        {21.1666667, Settings(RT_LengthArea, LAU_SquareInchPerFoot, 2), L"1.00 in\u00b2/ft"},
        {2.5, Settings(RT_Load, LDU_KiloNewtonPerSquareMeter, 1), L"2.5 kN/m\u00b2"},
        {0.04788025898, Settings(RT_Load, LDU_PoundPerSquareFoot, 1), L"1.0 lb/ft\u00b2"},
        {2400.0, Settings(RT_Density, DU_KilogramPerCubicMeter, 0), L"2400 kg/m\u00b3"},
        {16.0184633739601, Settings(RT_Density, DU_PoundPerCubicFoot, 2), L"1.00 lb/ft\u00b3"},
        {4.0, Settings(RT_CountPerLength, CPL_PerMeter, 1), L"4.0 pcs/m"},
        {1000.0 / 304.8, Settings(RT_CountPerLength, CPL_PerFoot, 1), L"1.0 pcs/ft"},
        {12.5, Settings(RT_Number, 0, 2), L"12.50"},
    });
}

TEST_F(StringFormatterTest, TheDecimalMarkFollowsTheCurrentCulture) {
    // The comma also has to appear in the inch part of a feet and inch text, which is put together
    // from several pieces.
    ScopedCulture culture(QLocale::German);
    ExpectTexts({
        {1234.5, Settings(RT_Length, LU_Meter, 4), L"1,2345 m"}, // no group separator, ever
        {63.25 * 25.4, Settings(RT_Length, LU_FeetInchDecimal, 2), L"5'-3,25\""},
        {12.5, Settings(RT_Number, 0, 1), L"12,5"},
    });
}

TEST_F(StringFormatterTest, NonFiniteValuesHaveNoText) {
    // Both a decimal and a feet and inch unit are tried, so that NaN and the infinities are caught
    // before a fraction is counted.
    for (double value :
         {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(StringFormatter::ToString(value, Settings(RT_Length, LU_Meter, 2)), L"");
        EXPECT_EQ(StringFormatter::ToString(value, Settings(RT_Length, LU_FeetInch, 2, true, FP_16)), L"");
    }
    // Too large to count in sixteenths: decimal inches instead of a wrong fraction.
    EXPECT_EQ(StringFormatter::ToString(1e300, Settings(RT_Length, LU_FeetInch, 0, true, FP_16)).back(),
              L'"');
}

TEST_F(StringFormatterTest, PrecisionNumbers) {
    EXPECT_EQ(DecimalPlaces2DecimalPrecision(3, true), DP_3);
    // Place counts outside 0 to 8 are clamped: 12 becomes DP_8 and -1 becomes DP_0.
    EXPECT_EQ(DecimalPlaces2DecimalPrecision(12, true), DP_8);
    EXPECT_EQ(DecimalPlaces2DecimalPrecision(-1, true), DP_0);
    // With false the precision is a dynamic one that drops trailing zeros, yet it still carries
    // its count, so converting back gives 3.
    EXPECT_FALSE(IsFixedDecimalPrecision(DecimalPlaces2DecimalPrecision(3, false)));
    EXPECT_EQ(DecimalPrecision2DecimalPlaces(DecimalPlaces2DecimalPrecision(3, false)), 3);

    struct FractionCase {
        int denominator;
        bool roundDown;
        FractionPrecision precision;
    };
    // Only powers of two from 2 to 256 have a precision of their own. For others the flag decides:
    // 12 gives FP_None without rounding down and FP_8 with it, and 1000 goes down to the largest,
    // 256.
    for (const FractionCase& c : std::vector<FractionCase>{{0, true, FP_None},
                                                           {1, true, FP_None},
                                                           {2, false, FP_2},
                                                           {16, false, FP_16},
                                                           {256, false, FP_256},
                                                           {12, false, FP_None},
                                                           {12, true, FP_8},
                                                           {1000, true, FP_256}}) {
        EXPECT_EQ(FractionFactor2FractionPrecision(c.denominator, c.roundDown), c.precision) << c.denominator;
    }
    EXPECT_EQ(FractionPrecision2FractionFactor(FP_64), 64);
    // No fraction means whole inches, so the factor is 1 and can be used as a divisor.
    EXPECT_EQ(FractionPrecision2FractionFactor(FP_None), 1);
}

TEST_F(StringFormatterTest, RoundingToTheLimitsMovesOnlyValuesThatDisplayAsALimit) {
    ScopedCulture culture(QLocale::English);
    // Two decimals make the smallest visible step 0.01 mm, which decides how far a value is moved
    // off an open limit.
    const DimensionSettings settings = Settings(RT_Length, LU_Millimeter, 2);
    struct RoundCase {
        double value;
        bool minimumInclusive;
        bool maximumInclusive;
        double result;
    };
    // Limits 10 and 20 mm; two decimals.
    for (const RoundCase& c : std::vector<RoundCase>{
             {9.999, true, true, 10.0},    // shows as 10.00, may be 10: becomes 10
             {10.001, false, true, 10.01}, // shows as the open minimum: the next shown value inside
             {20.004, true, true, 20.0},
             {19.998, true, false, 19.99},
             {15.0, true, true, 15.0}, // inside: unchanged
             {5.0, true, true, 5.0},   // plainly outside: no clamping
             {25.0, false, false, 25.0},
         }) {
        // 9.999 displays as 10.00 and becomes the limit itself when that is allowed. 10.001
        // displays the same, but with the minimum excluded it moves one step up to 10.01; 19.998
        // under an excluded maximum moves down to 19.99. As 5.0 and 25.0 come back unchanged, a
        // caller still needs its own range check.
        EXPECT_DOUBLE_EQ(StringFormatter::RoundValueAccordingToMinMaxEx(c.value, true, c.minimumInclusive,
                                                                        10.0, true, c.maximumInclusive, 20.0,
                                                                        settings),
                         c.result)
            << c.value;
    }
}

} // namespace
