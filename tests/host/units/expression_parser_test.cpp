/*
 * Feeds dimension texts to the expression parser and compares the results in base units:
 * millimetres for lengths, their squares and cubes for areas and volumes, radians for angles,
 * kilograms for weights. Parse wraps the call and checks that a refusal leaves the output
 * untouched; ExpectValues runs tables of accepted texts on top of it. Other tests cover refused
 * input, round trips through the formatter, random texts and lists. Results depend on the settings
 * passed in, which supply the unit wherever the text names none.
 */
#include "include/tevkor/expression_parser.h"
#include "include/tevkor/string_formatter.h"
#include "tests/fixture/test_fixture.h"
#include "tests/host/units/unit_test_support.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Formatter;
using formloom::test::ScopedCulture;
using formloom::test::Settings;
using Korvane::Parser::ExpressionParser;

class ExpressionParserTest : public formloom::test::FormloomTest {};

constexpr double Inch = 25.4;
constexpr double Foot = 304.8;
// Radians in one degree, as angles are parsed to radians; the two constants above are millimetres.
constexpr double Degree = std::numbers::pi / 180.0;

std::optional<double> Parse(const DimensionSettings& settings, const std::wstring& text) {
    // A sentinel that none of the tables expects, so a parser that writes to its output and then
    // refuses is noticed.
    double value = -12345.0;
    if (!ExpressionParser::ParseString(settings, text, value)) {
        EXPECT_EQ(value, -12345.0) << "a refused text leaves the value alone";
        return std::nullopt;
    }
    return value;
}

struct Case {
    std::wstring text;
    DimensionSettings settings;
    double value;
};

// The tolerance is relative above 1 and absolute below: 2800 may be off by 2.8e-6, 0.5 by 1e-9.
// The ASSERT comes before the dereference, since reading an empty optional is undefined; it ends
// this table but not the calling test.
void ExpectValues(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::optional<double> value = Parse(c.settings, c.text);
        ASSERT_TRUE(value.has_value()) << testing::PrintToString(c.text);
        EXPECT_NEAR(*value, c.value, 1e-9 * std::max(1.0, std::fabs(c.value)))
            << testing::PrintToString(c.text);
    }
}

TEST_F(ExpressionParserTest, LengthsWithUnitsOnTermsGiveMillimetres) {
    ScopedCulture culture(QLocale::English);
    const DimensionSettings mm = Settings(RT_Length, LU_Millimeter, 2);
    const DimensionSettings cm = Settings(RT_Length, LU_Centimeter, 2);
    const DimensionSettings ftIn = Settings(RT_Length, LU_FeetInch, 2, true, FP_16);
    // Feet and inches add up under one sign: 5' 3 1/2" is 60 + 3.5 = 63.5 inches, and the leading
    // minus of -5'-3 1/2" covers both parts. The dash inside 3'-6" only joins them, while the one
    // with blanks in 10' - 2' subtracts and leaves 8 feet. In a product one unit is enough:
    // (1+2)*3m is 9 m, although the document unit is centimetres.
    ExpectValues({
        {L"2*1.25m + 30cm", mm, 2800.0},
        {L"2*1.25m + 30cm", cm, 2800.0}, // units written out do not depend on the document unit
        {L"5' 3 1/2\"", mm, 63.5 * Inch},
        {L"5'3 1/2\"", ftIn, 63.5 * Inch},
        {L"3'-6\"", mm, 42.0 * Inch},
        {L"3'-6", ftIn, 42.0 * Inch}, // a number after feet is inches
        {L"-5'-3 1/2\"", ftIn, -63.5 * Inch},
        {L"10' - 2'", mm, 8.0 * Foot}, // a dash with blanks subtracts
        {L"1/2\"", mm, 0.5 * Inch},
        {L"3/8 in", mm, 0.375 * Inch},
        {L"150", cm, 1500.0}, // a bare number is in the document unit
        {L"1.5*2", cm, 30.0},
        {L"1m + 20", cm, 1200.0},  // a summand without a unit takes the document unit
        {L"(1+2)*3m", cm, 9000.0}, // factors of a product stay plain
        {L"(1 + 2) m", mm, 3000.0},
        {L"1m 20cm", mm, 1200.0},
        {L"2 ft", mm, 2.0 * Foot},
        {L"12", ftIn, 12.0 * Inch},
        {L"2^3", mm, 8.0},
        {L"sqrt(16) m", mm, 4000.0},
        {L"  -(2.5)  ", mm, -2.5},
        {L"1e3 mm", mm, 1000.0},
        {L"3 m \u2212 50 cm", mm, 2500.0}, // the typographic minus
        {L"2 \u00d7 3", mm, 6.0},
        {L"2Dm + 1dm", mm, 20100.0}, // Dm is ten metres, dm a tenth
        {L"3 1/2", Settings(RT_Length, LU_Inch, 2, true, FP_16), 3.5 * Inch},
    });
}

TEST_F(ExpressionParserTest, NumbersFollowNeitherTheGroupSeparatorNorTheLocale) {
    const DimensionSettings plain = Settings(RT_Number, 0, 2);
    {
        ScopedCulture culture(QLocale::English);
        // Comma and point both mark the decimals in either culture, so 12,3 is 12.3 under English
        // too, and the digit before the mark may be missing.
        ExpectValues({{L"12.3", plain, 12.3}, {L"12,3", plain, 12.3}, {L",5", plain, 0.5}});
    }
    {
        ScopedCulture culture(QLocale::German);
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // may be missing; nothing may depend on it
        ExpectValues({{L"12,3", plain, 12.3}, {L"12.3", plain, 12.3}, {L"1,5*2", plain, 3.0}});
        // The C locale belongs to the whole process. A failing ASSERT in ExpectValues returns only
        // from that helper, so this line is still reached.
        std::setlocale(LC_NUMERIC, "C");
    }
    // Neither culture's group separator is read: a second mark is junk, never 123 or 1234.5.
    for (const wchar_t* text : {L"1,234.5", L"1.234,5", L"1.2.3", L"12,,3"})
        EXPECT_FALSE(Parse(plain, text).has_value()) << testing::PrintToString(std::wstring(text));
}

TEST_F(ExpressionParserTest, AnglesAndTheOtherKinds) {
    ScopedCulture culture(QLocale::English);
    const DimensionSettings degrees = Settings(RT_Angle, AU_Degree, 2);
    // A unit in the text wins over the document unit: 90° gives the same value in a radian
    // document. Minutes are sixtieths, so 30°15' is 30 + 15/60 = 30.25 degrees. Compound kinds
    // convert both halves: 1 in²/ft is 6.4516 cm² per 0.3048 m, and 2 pcs/ft is 2000 / 304.8,
    // about 6.56 per metre.
    ExpectValues({
        {L"90", degrees, 90.0 * Degree},
        {L"90°", Settings(RT_Angle, AU_Radian, 2), 90.0 * Degree},
        {L"100 gon", degrees, 90.0 * Degree},
        {L"1 rad", degrees, 1.0},
        {L"30°15'", degrees, 30.25 * Degree},
        {L"100", Settings(RT_Angle, AU_Gon, 2), 90.0 * Degree},
        {L"2 m²", Settings(RT_Area, LU_Millimeter, 2), 2e6},
        {L"2m*3m", Settings(RT_Area, LU_Meter, 2), 6e6},
        {L"2", Settings(RT_Area, LU_Meter, 2), 2e6},
        {L"1 ft3", Settings(RT_Volume, LU_Meter, 2), Foot * Foot * Foot},
        {L"1.5 t", Settings(RT_Weight, WU_Kilogram, 2), 1500.0},
        {L"2 lb", Settings(RT_Weight, WU_Kilogram, 2), 2 * 0.45359237},
        {L"2", Settings(RT_Weight, WU_Ton, 2), 2000.0},
        {L"1 in²/ft", Settings(RT_LengthArea, LAU_SquareCentimeterPerMeter, 2), 6.4516 / 0.3048},
        {L"3 kN/m²", Settings(RT_Load, LDU_PoundPerSquareFoot, 2), 3.0},
        {L"1 lb/ft³", Settings(RT_Density, DU_KilogramPerCubicMeter, 2), 16.018463373960138},
        {L"2 pcs/ft", Settings(RT_CountPerLength, CPL_PerMeter, 2), 2000.0 / 304.8},
    });
}

TEST_F(ExpressionParserTest, RefusesWhatIsNoFiniteValue) {
    ScopedCulture culture(QLocale::English);
    const DimensionSettings mm = Settings(RT_Length, LU_Millimeter, 2);
    // Covers several reasons for refusal: nothing to read, words for non-finite numbers, overflow,
    // division by zero, unbalanced brackets, missing operands, units that are unknown or of
    // another kind such as kg for a length, and texts beyond MaxExpressionLength. A blank does not
    // join two whole numbers, so "2 3" is refused although "3 1/2" is a valid mixed number.
    const std::vector<std::wstring> refused{
        L"",
        L"   ",
        L"abc",
        L"nan",
        L"NaN",
        L"inf",
        L"infinity",
        L"1e400",
        L"-1e400",
        L"1/0",
        L"0/0",
        L"(1",
        L"1)",
        L"2 3",
        L"1+",
        L"*2",
        L"5e",
        L"12 mmm",
        L"3 kg",
        L"_pi",
        L"1;2",
        L"sqrt(-1)",
        L"10'-",
        L"1/2/",
        L"\u00b0",
        L"1.5.",
        std::wstring(Korvane::Parser::MaxExpressionLength + 1, L'1'),
        std::wstring(std::size_t{100} * 1024, L'('),        // 100 kB of nesting
        std::wstring(std::size_t{100} * 1024, L'1') + L"m", // 100 kB of digits
    };
    // The clock covers the 100 kB texts as well, so work that grows steeply with the length would
    // exceed the limit.
    const auto start = std::chrono::steady_clock::now();
    for (const std::wstring& text : refused)
        EXPECT_FALSE(Parse(mm, text).has_value()) << testing::PrintToString(text.substr(0, 40));
    std::wstring deep(Korvane::Parser::MaxExpressionLength / 2, L'(');
    // The right side is built before it is appended, so deep.size() still counts only the opening
    // brackets and the closing ones match them.
    deep += L"1" + std::wstring(deep.size(), L')');
    EXPECT_FALSE(Parse(mm, deep).has_value()) << "nesting is bounded";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Everything the formatter writes reads back to the value within the shown precision.
TEST_F(ExpressionParserTest, ReadsBackEverythingTheFormatterWrites) {
    struct Form {
        DimensionSettings settings;
        double step; // the shown resolution in the base unit
    };
    // Each step is the last shown digit converted to the base unit. Four decimals of a metre are
    // 0.0001 m = 0.1 mm, and four decimals of a square metre are 0.0001 * 1e6 = 100 mm². For the
    // fraction forms the denominator decides, not the decimals: FP_16 gives 1/16 inch, and FP_None
    // with feet and inches gives a whole inch. A form added here needs its step worked out the
    // same way.
    const std::vector<Form> forms{
        {Settings(RT_Length, LU_Millimeter, 2), 0.01},
        {Settings(RT_Length, LU_Centimeter, 3, false), 0.01},
        {Settings(RT_Length, LU_Meter, 4, true, FP_None, false), 0.1},
        {Settings(RT_Length, LU_Kilometer, 8), 0.01},
        {Settings(RT_Length, LU_InchDecimal, 3), 0.001 * Inch},
        {Settings(RT_Length, LU_Inch, 2, true, FP_16), Inch / 16},
        {Settings(RT_Length, LU_Inch, 2, true, FP_256, false), Inch / 256},
        {Settings(RT_Length, LU_InchExact, 2, true, FP_8), 0.01 * Inch},
        {Settings(RT_Length, LU_Feet, 3), 0.001 * Foot},
        {Settings(RT_Length, LU_FeetInch, 2, true, FP_2), Inch / 2},
        {Settings(RT_Length, LU_FeetInch, 2, true, FP_None), Inch},
        {Settings(RT_Length, LU_FeetInchDecimal, 2, false), 0.01 * Inch},
        {Settings(RT_Length, LU_FeetInchExact, 3, true, FP_32), 0.001 * Inch},
        {Settings(RT_Area, LU_Meter, 4), 100.0},
        {Settings(RT_Area, LU_FeetInch, 2), 0.01 * Foot * Foot},
        {Settings(RT_Volume, LU_Centimeter, 2), 10.0},
        {Settings(RT_Angle, AU_Degree, 4), 1e-4 * Degree},
        {Settings(RT_Angle, AU_Gon, 3, false), 1e-3 * std::numbers::pi / 200.0},
        {Settings(RT_Angle, AU_Radian, 6), 1e-6},
        {Settings(RT_Weight, WU_Pound, 2), 0.01 * 0.45359237},
        {Settings(RT_Weight, WU_USTon, 3), 0.001 * 907.18474},
        {Settings(RT_LengthArea, LAU_SquareInchPerFoot, 3), 0.001 * 6.4516 / 0.3048},
        {Settings(RT_Load, LDU_PoundPerSquareFoot, 2), 0.01 * 0.04788025898},
        {Settings(RT_Density, DU_KilogramPerCubicMeter, 1), 0.1},
        {Settings(RT_CountPerLength, CPL_PerFoot, 2), 0.01 * 1000.0 / 304.8},
        {Settings(RT_Number, 0, 0), 1.0},
    };
    // Fixed seed, so repeated runs of the same build test the same values and a failure can be
    // reproduced.
    std::mt19937_64 random(20261229);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-8, 12);
    for (const QLocale::Language language : {QLocale::English, QLocale::German}) {
        ScopedCulture culture(language);
        for (const Form& form : forms) {
            for (int i = 0; i < 200; ++i) {
                // The first round tests exactly zero. The others spread over many magnitudes, from
                // around 1e-8 up to 1e13, with both signs.
                const double value = i == 0 ? 0.0 : mantissa(random) * std::pow(10.0, exponent(random));
                // Rounding to the shown step may move the value by half a step, 0.005 for a step
                // of 0.01. At 1e13 the second term of the limit below adds 0.1, because a double
                // no longer resolves finer digits reliably after the unit conversions.
                const std::wstring text = StringFormatter::ToString(value, form.settings);
                const std::optional<double> back = Parse(form.settings, text);
                // Fatal: without a value there is nothing to compare, and the dereference below
                // would be undefined.
                ASSERT_TRUE(back.has_value()) << testing::PrintToString(text);
                // Half a shown step, and the last digits of a double for big values.
                EXPECT_LE(std::fabs(*back - value), form.step / 2 * (1 + 1e-9) + std::fabs(value) * 1e-14)
                    << testing::PrintToString(text) << " for " << value;
            }
        }
    }
}

// Random texts of the parser's own characters: a result is finite, nothing throws or takes long.
TEST_F(ExpressionParserTest, RandomTextsGiveAFiniteValueOrNone) {
    // Digits, operators, quotes and letters that occur in units and functions, so that some texts
    // parse and many come close.
    const std::wstring alphabet = L"0123456789.,+-*/^() '\"°e/mcftinkgdsqrtab";
    std::mt19937 random(7);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    // Length 0 is included, so empty texts come up too.
    std::uniform_int_distribution<int> length(0, 40);
    const std::vector<DimensionSettings> settings{Settings(RT_Length, LU_FeetInch, 2, true, FP_16),
                                                  Settings(RT_Angle, AU_Degree, 2),
                                                  Settings(RT_Number, 0, 2)};
    const auto start = std::chrono::steady_clock::now();
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        std::wstring text;
        for (int n = length(random); n > 0; --n)
            text += alphabet[pick(random)];
        double value = 0.0;
        // The index rotates through the three settings, so lengths, angles and plain numbers share
        // the rounds about evenly.
        if (ExpressionParser::ParseString(settings[std::size_t(i) % settings.size()], text, value)) {
            ++accepted;
            EXPECT_TRUE(std::isfinite(value)) << testing::PrintToString(text);
        }
    }
    // Without at least one accepted text the check for finite values would never have run.
    EXPECT_GT(accepted, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(ExpressionParserTest, ListsAndUnitReferences) {
    ScopedCulture culture(QLocale::German);
    const DimensionSettings m = Settings(RT_Length, LU_Meter, 2);
    std::vector<double> values;
    // Semicolons separate the entries, which leaves the comma free as decimal mark. Each entry is
    // an expression of its own: 1,5 takes the document unit and gives 1500 mm, 2*3m gives 6000,
    // and 50cm keeps its own unit and gives 500.
    ASSERT_TRUE(Korvane::Parser::ParseServices::MultiValuesParseServices::ParseMultiValuesString(
        m, L"1,5; 2*3m;50cm", values));
    EXPECT_EQ(values, (std::vector<double>{1500.0, 6000.0, 500.0}));
    // The way back writes each value in the document unit with the culture's decimal comma and two
    // decimals, joined by semicolons without blanks.
    EXPECT_EQ(Korvane::Skeleton::SkeletonGridInputServices::GetStringFormatFromVector(values, m),
              L"1,50 m;6,00 m;0,50 m");
    // One empty or unreadable entry refuses the whole list, and a trailing semicolon counts as an
    // empty entry.
    for (const wchar_t* bad : {L"", L"1;;2", L"1;abc", L"1;"})
        EXPECT_FALSE(
            Korvane::Parser::ParseServices::MultiValuesParseServices::ParseMultiValuesString(m, bad, values))
            << testing::PrintToString(std::wstring(bad));

    // This overload takes one unit variable per kind instead of a settings object. The result type
    // selects the one that applies, here centimetres, so 12,5 becomes 125 mm.
    ResultType resultType = RT_Length;
    LengthUnits lengthUnits = LU_Centimeter;
    AngleUnits angleUnits = AU_Degree;
    InclinationUnits inclination = IU_Base;
    SpecificWeightUnits specificWeight = SWU_Base;
    DensityUnits density = DU_KilogramPerCubicMeter;
    PressureUnits pressure = PU_Base;
    LengthWeightUnits lengthWeight = LWU_Base;
    LengthAreatUnits lengthArea = LAU_SquareCentimeterPerMeter;
    AreaWeighttUnits areaWeight = AWU_Base;
    WeightUnits weight = WU_Kilogram;
    CraneWeightUnits craneWeight = CWU_Base;
    LoadUnits load = LDU_KiloNewtonPerSquareMeter;
    ThermalConductivityUnits thermal = TCU_Base;
    CountPerLengthUnits countPerLength = CPL_PerMeter;
    double value = 0.0;
    ASSERT_TRUE(ExpressionParser::ParseString(
        resultType, lengthUnits, angleUnits, inclination, specificWeight, density, pressure, lengthWeight,
        lengthArea, areaWeight, weight, craneWeight, load, thermal, countPerLength, L"12,5", value));
    EXPECT_DOUBLE_EQ(value, 125.0);
    // The text names no unit, so the caller's length unit must come back unchanged.
    EXPECT_EQ(lengthUnits, LU_Centimeter);
}

} // namespace
