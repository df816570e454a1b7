/*
 * Checks the rules behind the edit box as plain functions, without a widget or a host: each test
 * passes values in and compares what comes back. Affix rules turn the user's text into the shown
 * text and back; format and unit rules settle type, decimals and factor; range rules accept,
 * correct or refuse a value; message rules pick the number and parameters of the message. Most
 * tests are tables in which neighbouring rows differ in one point, so a row usually makes sense
 * beside the one before it. Values the host would supply, such as its length factor, are set by
 * hand.
 */
#include "controls/edit/edit_box_affix_rules.h"
#include "controls/edit/edit_box_format_rules.h"
#include "controls/edit/edit_box_message_rules.h"
#include "controls/edit/edit_box_range_rules.h"
#include "controls/edit/edit_box_string_rules.h"
#include "controls/edit/edit_box_unit_rules.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>

namespace KorvaneWpfControls {

namespace {

using E = KorvaneEditBoxEnums;
using Boundary = E::BoundaryRestrictionTypeEnum;
using Kind = E::DimensionFactorTypeEnum;
using Displayed = E::DisplayedUnitTypeEnum;

// --- affixes

TEST(EditBoxAffixRules, StripRemovesEachAffixOnceAtItsEndOnly) {
    // The three fields are front, tail and end text. The blank belongs to the affix, which is why
    // " m" matches the end of "2 m" but not of "2 mm".
    const EditBoxAffixRules::Affixes mm{QString(), QStringLiteral(" m"), QString()};
    const EditBoxAffixRules::Affixes all{QStringLiteral("L = "), QStringLiteral(" mm"), QStringLiteral(" !")};
    // Each affix goes at most once and only from its own end. "2 m m" keeps one " m" as user text,
    // and a front text in the middle of "x L = 1" stays. Affixes may be missing: "12 mm" loses its
    // tail although front and end text are absent.
    struct Case {
        QString shown;
        EditBoxAffixRules::Affixes affixes;
        QString user;
    } cases[] = {
        {QStringLiteral("2 m"), mm, QStringLiteral("2")},
        {QStringLiteral("2 mm"), mm, QStringLiteral("2 mm")}, // the tail is no suffix here
        {QStringLiteral("2 m m"), mm, QStringLiteral("2 m")},
        {QStringLiteral("L = 12 mm !"), all, QStringLiteral("12")},
        {QStringLiteral("12 mm"), all, QStringLiteral("12")},
        {QStringLiteral("x L = 1"), all, QStringLiteral("x L = 1")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditBoxAffixRules::Strip(c.shown, c.affixes), c.user) << c.shown.toStdString();
}

TEST(EditBoxAffixRules, ComposeAndStripRoundTripAndNormaliseBlanks) {
    const EditBoxAffixRules::Affixes raw{QStringLiteral("  Width"), QStringLiteral("cm "),
                                         QStringLiteral("cm")};
    // Normalising trims the outer blanks and leaves one between affix and value: "  Width" becomes
    // "Width " and "cm " becomes " cm".
    const EditBoxAffixRules::Affixes affixes = EditBoxAffixRules::Normalise(raw);
    EXPECT_EQ(affixes.front, QStringLiteral("Width "));
    EXPECT_EQ(affixes.tail, QStringLiteral(" cm"));
    const QString shown = EditBoxAffixRules::Compose(QStringLiteral("12,5"), affixes);
    EXPECT_EQ(shown, QStringLiteral("Width 12,5 cm")); // an end text equal to the tail is not doubled
    EXPECT_EQ(EditBoxAffixRules::Strip(shown, affixes), QStringLiteral("12,5"));
    // Composing text that already has its affixes changes nothing, so a repeated call cannot pile
    // them up.
    EXPECT_EQ(EditBoxAffixRules::Compose(shown, affixes), shown);
}

TEST(EditBoxAffixRules, EmptyUserTextNeedsItsAffixesInOrder) {
    const EditBoxAffixRules::Affixes affixes{QStringLiteral("A "), QStringLiteral(" m"), QString()};
    // With empty user text, front and tail stand directly side by side: "A " + " m" is "A  m" with
    // two blanks. "A m m" has an m left between them, and " mA " has them the wrong way round.
    EXPECT_TRUE(EditBoxAffixRules::AreInOrder(QStringLiteral("A  m"), affixes));
    EXPECT_FALSE(EditBoxAffixRules::AreInOrder(QStringLiteral("A m m"), affixes));
    EXPECT_FALSE(EditBoxAffixRules::AreInOrder(QStringLiteral(" mA "), affixes));
}

// --- formats

TEST(EditBoxFormatRules, FormatStringDecidesTypePrecisionAndLength) {
    using T = E::EditBoxTypeEnum;
    // A format without a width gets the length 1023. A dot without digits, as in "%5.e", leaves
    // the precision open as nullopt, which is not the same as 0.
    struct Case {
        const char* format;
        T type;
        std::optional<int> precision;
        int length;
        // Set for "%G" and "%f", which name no decimals. The precision of 0 or 4 is then a default
        // and not a request by the format.
        bool defaultPrecision = false; // no digits name the decimals of a double
    } cases[] = {
        {"%8.2f", T::DoubleVal, 2, 8},           {"%d", T::IntVal, 0, 1023},
        {"%s", T::StringVal, 0, 1023},           {"%10.3f", T::DoubleVal, 3, 10},
        {"%G", T::DoubleVal, 0, 1023, true},     {"%f", T::DoubleVal, 4, 1023, true},
        {"%5.e", T::DoubleVal, std::nullopt, 5},
    };
    for (const Case& c : cases) {
        // The second argument is the current type. Here it is a string throughout, so a number
        // type in the result must come from the format.
        const auto a = EditBoxFormatRules::AnalyseFormatString(QString::fromLatin1(c.format), T::StringVal);
        ASSERT_TRUE(a) << c.format;
        EXPECT_EQ(a->type, c.type) << c.format;
        EXPECT_EQ(a->precision, c.precision) << c.format;
        EXPECT_EQ(a->maxStringLength, c.length) << c.format;
        EXPECT_EQ(a->defaultPrecision, c.defaultPrecision) << c.format;
    }
    // "%s" does not turn a date box into a string box; the current type is kept.
    EXPECT_EQ(EditBoxFormatRules::AnalyseFormatString(QStringLiteral("%s"), T::DateAs_IntVal)->type,
              T::DateAs_IntVal);
    EXPECT_TRUE(EditBoxFormatRules::AnalyseFormatString(QStringLiteral("%e"), T::StringVal)->exponential);
    // An unsupported conversion gives no result at all, so the optional has to be tested before
    // use.
    EXPECT_FALSE(EditBoxFormatRules::AnalyseFormatString(QStringLiteral("%x"), T::StringVal));
}

TEST(EditBoxFormatRules, OnlyAnAllZeroFractionIsRemoved) {
    // All or nothing: "12.500" keeps its zeros because the fraction is not all zero. "120" has no
    // decimal point, so its zero counts, and "1.000 m" does not end in its fraction.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"12.000", "12"}, {"12.500", "12.500"},   {"12", "12"},
                 {"120", "120"},   {"1.000 m", "1.000 m"}, {"0.0", "0"}};
    for (const Case& c : cases)
        EXPECT_EQ(EditBoxFormatRules::RemoveEndingZeros(QString::fromLatin1(c.in)),
                  QString::fromLatin1(c.out));
    // The separator is a dot unless given. With a comma as separator, "12,000" is twelve.
    EXPECT_EQ(EditBoxFormatRules::RemoveEndingZeros(QStringLiteral("12,000"), QLatin1Char(',')),
              QStringLiteral("12"));
    // The other variant also shortens a mixed fraction, and drops the point when nothing is left
    // behind it. Text without a decimal point, such as a fraction in inches, passes through
    // unchanged.
    EXPECT_EQ(EditBoxFormatRules::RemoveAllTrailingFractionZeros(QStringLiteral("2.500")),
              QStringLiteral("2.5"));
    EXPECT_EQ(EditBoxFormatRules::RemoveAllTrailingFractionZeros(QStringLiteral("0.000")),
              QStringLiteral("0"));
    EXPECT_EQ(EditBoxFormatRules::RemoveAllTrailingFractionZeros(QStringLiteral("1 1/2\"")),
              QStringLiteral("1 1/2\""));
}

TEST(EditBoxFormatRules, PrecisionCheckByType) {
    using T = E::EditBoxTypeEnum;
    EditBoxFormatRules::PrecisionState s;
    // With the factor on, a double without decimals would lose converted values, so a precision of
    // 0 is raised to 4. The input precision of 20 is cut to the maximum of 12 passed as the last
    // argument.
    s.dimensionFactorOn = true;
    s.precision = 0;
    s.inputPrecision = 20;
    auto checked = EditBoxFormatRules::CheckPrecision(T::DoubleVal, s, false, 12);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->precision, 4);
    EXPECT_EQ(checked->inputPrecision, 12);
    s.precision = 3;
    s.inputPrecision = 1;
    // The input precision may not fall below the shown one, so 1 is raised to 3. Together with the
    // cap above, it stays between precision and maximum.
    EXPECT_EQ(EditBoxFormatRules::CheckPrecision(T::DoubleVal, s, false, 12).value().inputPrecision, 3);
    s.dynamicPrecision = true;
    // Dynamic precision asks for a new adaptation while the third argument is false; when it is
    // true, dynamic precision is switched off instead.
    EXPECT_TRUE(EditBoxFormatRules::CheckPrecision(T::DoubleVal, s, false, 12).value().reAdaptPrecision);
    EXPECT_FALSE(EditBoxFormatRules::CheckPrecision(T::DoubleVal, s, true, 12).value().dynamicPrecision);
    const auto forInt = EditBoxFormatRules::CheckPrecision(T::IntVal, s, false, 12);
    ASSERT_TRUE(forInt);
    // Whole numbers take neither a factor nor decimals, so both are reset although the state
    // passed in had them set.
    EXPECT_FALSE(forInt->dimensionFactorOn);
    EXPECT_EQ(forInt->precision, 0);
    // A value outside the enumeration gives no result instead of being handled as one of the known
    // types.
    EXPECT_FALSE(EditBoxFormatRules::CheckPrecision(T(42), s, false, 12));
    // Built from length and precision, as "G1023.3". The next pair would need eleven characters
    // and gives an empty string, not a cut one.
    EXPECT_EQ(EditBoxFormatRules::LegacyDynamicFormat(1023, 3), QStringLiteral("G1023.3"));
    EXPECT_TRUE(EditBoxFormatRules::LegacyDynamicFormat(123456, 123).isEmpty());
}

// --- units

EditBoxUnitRules::UnitConfig UserDefined(Kind kind) {
    // Prepares a configuration with a user-defined unit but names no unit. The caller sets the
    // field that fits the kind; until then the configuration is incomplete, which the consistency
    // test makes use of.
    EditBoxUnitRules::UnitConfig c;
    c.factorOn = true;
    c.kind = kind;
    c.conversion = E::UnitConversionTypeEnum::UCT_UserDefined;
    return c;
}

TEST(EditBoxUnitRules, FactorsOfUserDefinedUnits) {
    EditBoxUnitRules::HostUnits host;
    host.lengthFactor = 10.0;
    QString error;
    auto area = UserDefined(Kind::DimensionFactorType_Area);
    area.metrical = E::Metrical_UnitTypeEnum::MUT_Centi;
    // A centimetre is 10 millimetres, so an area takes 10 * 10 = 100.
    EXPECT_DOUBLE_EQ(EditBoxUnitRules::DimensionFactor(area, false, host, error), 100.0);

    auto weight = UserDefined(Kind::DimensionFactorType_Weight);
    weight.royal = E::Royal_UnitTypeEnum::RUT_USTon;
    // A US ton is 2000 pounds of 0.45359237 kg, which makes 907.18474 kg.
    EXPECT_DOUBLE_EQ(EditBoxUnitRules::DimensionFactor(weight, true, host, error), 907.18474);
    // The royal unit is cleared before a metrical one is set, so just one of them is in force.
    // Deci is no unit of weight, and the failure is reported through the error text, which is why
    // the returned factor is not looked at.
    weight.royal = E::Royal_UnitTypeEnum::RUT_Undefined;
    weight.metrical = E::Metrical_UnitTypeEnum::MUT_Deci;
    EditBoxUnitRules::DimensionFactor(weight, false, host, error);
    EXPECT_EQ(error, EditBoxUnitRules::UnknownKindText());

    // Angle factors are radians per unit of the box.
    auto angle = UserDefined(Kind::DimensionFactorType_Angle);
    angle.angle = E::Angle_UnitTypeEnum::AUT_Degree;
    // An entry of 90 becomes 90 * pi / 180 = pi / 2. For the goniometric unit below, a right angle
    // is 100, hence the division by 200.
    EXPECT_DOUBLE_EQ(EditBoxUnitRules::DimensionFactor(angle, false, host, error), std::numbers::pi / 180.0);
    angle.angle = E::Angle_UnitTypeEnum::AUT_Goniometric;
    EXPECT_DOUBLE_EQ(EditBoxUnitRules::DimensionFactor(angle, false, host, error), std::numbers::pi / 200.0);

    EditBoxUnitRules::UnitConfig byHost;
    byHost.factorOn = true;
    byHost.kind = Kind::DimensionFactorType_Volume;
    // Without a user-defined unit, the host's length factor counts, cubed for a volume: 10 * 10 *
    // 10 = 1000. With the factor off the result is 1, whatever the kind.
    EXPECT_DOUBLE_EQ(EditBoxUnitRules::DimensionFactor(byHost, false, host, error), 1000.0);
    byHost.factorOn = false;
    EXPECT_DOUBLE_EQ(EditBoxUnitRules::DimensionFactor(byHost, false, host, error), 1.0);
}

TEST(EditBoxUnitRules, ImperialAreaUnitsAreFoundOnTheFactorItself) {
    EditBoxUnitRules::HostUnits host;
    bool keep = false;
    QString error;
    EditBoxUnitRules::UnitConfig area;
    area.factorOn = true;
    area.kind = Kind::DimensionFactorType_Area;
    // The factor is the one for lengths, not its square: 25.4 mm means square inches, although a
    // square inch has 645.16 square millimetres. Looking for the squared value would miss the
    // imperial units.
    struct Case {
        double factor;
        bool imperial;
        Displayed unit;
    } cases[] = {{25.4, true, Displayed::UnitType_inch2},
                 {304.8, true, Displayed::UnitType_foot2},
                 {10.0, false, Displayed::UnitType_cm2},
                 {1000.0, false, Displayed::UnitType_m2}};
    for (const Case& c : cases) {
        host.lengthFactor = c.factor;
        EXPECT_EQ(EditBoxUnitRules::DeriveDisplayedUnit(area, c.imperial, host, Displayed::UnitType_Undefined,
                                                        keep, error),
                  c.unit)
            << c.factor;
    }
}

TEST(EditBoxUnitRules, ConsistencyAndTailTexts) {
    QString error;
    auto length = UserDefined(Kind::DimensionFactorType_Length);
    // A user-defined conversion without any unit is incomplete, and the error text names the
    // missing setting. Once a royal unit is chosen, the complaint moves on to the next setting
    // still undefined.
    EditBoxUnitRules::CheckConsistency(length, error);
    EXPECT_TRUE(error.contains(QStringLiteral("UCT_Undefined")));
    length.royal = E::Royal_UnitTypeEnum::RUT_Inches;
    EditBoxUnitRules::CheckConsistency(length, error);
    EXPECT_TRUE(error.contains(QStringLiteral("RFT_Undefined")));
    EditBoxUnitRules::UnitConfig plain;
    plain.factorOn = true;
    // The error text still holds the previous complaint when this call is made, so finding it
    // empty afterwards shows that a consistent configuration clears it.
    EXPECT_EQ(EditBoxUnitRules::CheckConsistency(plain, error), E::UnitConversionTypeEnum::UCT_Default);
    EXPECT_TRUE(error.isEmpty());

    // A tail text comes either as literal text or as a number to look up, and a unit without one
    // says so through From::Unsupported. A caller has to look at the source before using text or
    // number.
    EXPECT_EQ(EditBoxUnitRules::TailTextFor(Displayed::UnitType_cm2).text, QString::fromUtf8("cm²"));
    EXPECT_EQ(EditBoxUnitRules::TailTextFor(Displayed::UnitType_Deg).text, QString::fromUtf8("°"));
    EXPECT_EQ(EditBoxUnitRules::TailTextFor(Displayed::UnitType_foot2).number, 100435);
    EXPECT_EQ(EditBoxUnitRules::TailTextFor(Displayed::UnitType_kNm2).from,
              EditBoxUnitRules::TailTextSource::From::Unsupported);
    EXPECT_EQ(EditBoxUnitRules::TailTextFor(Displayed::UnitType_US_Dollar).number, 19);
}

// --- ranges

TEST(EditBoxRangeRules, BoundaryKindsForDoublesAndInts) {
    // Kinds that refer to zero disregard the limits: ZeroAndNegatives accepts 0 although the range
    // is 1 to 5. Open ends exclude the limit itself, closed ends include it. AbsDefault compares
    // the magnitude, so -3 fits into 2 to 5 and -1 does not. Undefined accepts whatever comes,
    // here 99 for 0 to 10.
    struct Case {
        Boundary kind;
        double min, max, value;
        bool accepted;
    } cases[] = {
        {Boundary::BRT_GreatThanZero, -5, 5, 0, false},
        {Boundary::BRT_GreatThanZero, -5, 5, 0.001, true},
        {Boundary::BRT_ZeroAndPositives, -5, 5, 0, true},
        {Boundary::BRT_LessThanZero, -5, 5, 0, false},
        {Boundary::BRT_ZeroAndNegatives, 1, 5, 0, true},
        {Boundary::BRT_DefaultOpenOpen, 0, 10, 0, false},
        {Boundary::BRT_DefaultOpenOpen, 0, 10, 10, false},
        {Boundary::BRT_DefaultOpenOpen, 0, 10, 5, true},
        {Boundary::BRT_DefaultClosedOpen, 0, 10, 0, true},
        {Boundary::BRT_DefaultClosedOpen, 0, 10, 10, false},
        {Boundary::BRT_DefaultOpenClosed, 0, 10, 10, true},
        {Boundary::BRT_AbsDefault, 2, 5, -3, true},
        {Boundary::BRT_AbsDefault, 2, 5, 3, true},
        {Boundary::BRT_AbsDefault, 2, 5, -1, false},
        {Boundary::BRT_Default, 0, 10, 10.5, false},
        {Boundary::BRT_Undefined, 0, 10, 99, true},
    };
    const EditBoxRangeRules::IntCheck general;
    for (const Case& c : cases) {
        EXPECT_EQ(EditBoxRangeRules::IsInRange(c.value, c.kind, c.min, c.max), c.accepted)
            << int(c.kind) << " " << c.value;
        // Whole values must get the same answer from the int check. The rows with 0.001 and 10.5
        // are left out, as converting them to int would change the value.
        if (c.value == std::trunc(c.value)) {
            EXPECT_EQ(EditBoxRangeRules::IsIntInRange(c.value, c.kind, c.min, c.max, general), c.accepted)
                << int(c.kind) << " " << c.value;
        }
    }
    // With one limit missing, the range is not applied at all, so 1e9 passes although the upper
    // limit is 10.
    EXPECT_TRUE(EditBoxRangeRules::IsInRange(1e9, Boundary::BRT_Default, std::nullopt, 10.0));
    // NaN is refused explicitly by the expected result; comparisons with NaN are false, so a check
    // written as "below min or above max" would let it through.
    EXPECT_FALSE(EditBoxRangeRules::IsInRange(std::nan(""), Boundary::BRT_Default, 0.0, 10.0));
}

TEST(EditBoxRangeRules, UserInputModesExemptAnIntCloseToTheLastAcceptedOne) {
    // The last accepted value is 105 and the entry was typed. 104 lies outside 0 to 100 but close
    // to 105, so it is let through; 150 is too far away and meets the normal check.
    EditBoxRangeRules::IntCheck check{E::InputCheckTypeEnum::InputCheck_OnlyUserInput, 105.0, true};
    EXPECT_TRUE(EditBoxRangeRules::IsIntInRange(104, Boundary::BRT_Default, 0.0, 100.0, check));
    EXPECT_FALSE(EditBoxRangeRules::IsIntInRange(150, Boundary::BRT_Default, 0.0, 100.0, check));
    // The strict mode drops the exemption for a typed value, so 104 is now refused.
    check.mode = E::InputCheckTypeEnum::InputCheck_OnlyUserInputStrict;
    EXPECT_FALSE(EditBoxRangeRules::IsIntInRange(104, Boundary::BRT_Default, 0.0, 100.0, check));
    // A value that did not come from the keyboard is not checked in this mode, so the same 104
    // passes again.
    check.typedFromKeyboard = false;
    EXPECT_TRUE(EditBoxRangeRules::IsIntInRange(104, Boundary::BRT_Default, 0.0, 100.0, check));
}

TEST(EditBoxRangeRules, AnglesAreBroughtInByWholeTurnsArithmetically) {
    const double degree = std::numbers::pi / 180.0;
    // Stands in for the rounding step and returns the value as it is, so the results below show
    // the turns alone.
    const EditBoxRangeRules::RoundIntoBounds none = [](double v, const EditBoxRangeRules::Bounds&) {
        return v;
    };
    // 400 degrees less one turn is 40, 370 gives 10, and -30 plus one turn is 330. Whole turns are
    // added as well as taken away.
    struct Case {
        double entered, expected;
    } cases[] = {{400 * degree, 40 * degree}, {370 * degree, 10 * degree}, {-30 * degree, 330 * degree}};
    for (const Case& c : cases) {
        double v = c.entered;
        EXPECT_TRUE(EditBoxRangeRules::CorrectDoubleValue(v, Boundary::BRT_DefaultClosedOpen, 0.0,
                                                          2 * std::numbers::pi, true, none));
        EXPECT_NEAR(v, c.expected, 1e-9);
    }
    // A huge angle ends at once and lands in the range.
    const auto start = std::chrono::steady_clock::now();
    // At 1e20, neighbouring doubles are 16384 apart, so subtracting a single turn would not change
    // the value and a loop doing so would not end. The number of turns has to be calculated
    // instead.
    double huge = 1e20;
    EditBoxRangeRules::CorrectDoubleValue(huge, Boundary::BRT_Default, 0.0, 2 * std::numbers::pi, true, none);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(huge >= 0.0 && huge <= 2 * std::numbers::pi);
    // Not for a range of more than a turn, nor for lengths.
    double wide = 10.0;
    // The range 0 to 7 is wider than a turn of about 6.283, so the value stays out of range and
    // the call reports false.
    EXPECT_FALSE(EditBoxRangeRules::CorrectDoubleValue(wide, Boundary::BRT_Default, 0.0, 7.0, true, none));
    double length = 10.0;
    // 10 less one turn would be about 3.717 and fit into 0 to 6, but the flag says that this is no
    // angle, so it is refused.
    EXPECT_FALSE(EditBoxRangeRules::CorrectDoubleValue(length, Boundary::BRT_Default, 0.0, 6.0, false, none));
}

TEST(EditBoxRangeRules, LimitNormalisationByType) {
    using T = E::EditBoxTypeEnum;
    // Equal limits under BRT_Default leave no room for input and are read as no limits, which
    // gives the widest range. BRT_EqualMinMax below states that equality is meant, and the limits
    // stay.
    auto wide = EditBoxRangeRules::NormaliseLimits(T::DoubleVal, Boundary::BRT_Default, 1.0, 1.0);
    EXPECT_EQ(wide.min, -EditBoxRangeRules::WideLimit);
    EXPECT_EQ(wide.max, EditBoxRangeRules::WideLimit);
    auto equal = EditBoxRangeRules::NormaliseLimits(T::DoubleVal, Boundary::BRT_EqualMinMax, 1.0, 1.0);
    EXPECT_FALSE(equal.changed);
    // Limits of a date box are pulled in to the earliest and latest date, so 0 and 99999999 do not
    // survive as bounds.
    auto dates = EditBoxRangeRules::NormaliseLimits(T::DateAs_IntVal, Boundary::BRT_Default, 0.0, 99999999.0);
    EXPECT_EQ(dates.min, EditBoxRangeRules::EarliestDate);
    EXPECT_EQ(dates.max, EditBoxRangeRules::LatestDate);
    // -1e12 does not fit an int and is raised to the smallest one allowed, while the upper limit
    // of 5 is kept.
    auto ints = EditBoxRangeRules::NormaliseLimits(T::IntVal, Boundary::BRT_Default, -1e12, 5.0);
    EXPECT_EQ(ints.min, EditBoxRangeRules::IntMinimum);
    // Normalising again changes nothing.
    EXPECT_FALSE(
        EditBoxRangeRules::NormaliseLimits(T::IntVal, Boundary::BRT_Default, ints.min, ints.max).changed);
}

// --- strings

TEST(EditBoxStringRules, PathsAreScannedLinearly) {
    // A path has to start at a root: a drive, a server share or a slash. A relative path, an empty
    // text, a doubled separator further in and a forbidden character such as | are refused.
    // Letters outside ASCII and blanks are allowed.
    struct Case {
        const char* path;
        bool valid;
    } cases[] = {
        {"C:\\data\\x", true},
        {"\\\\server\\share\\dir", true},
        {"data\\x", false},
        {"C:\\a\\\\b", false},
        {"/home/user/Plans", true},
        {"/tmp/Ä ö/x.txt", true},
        {"", false},
        {"C:\\a|b", false},
        {"//x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EditBoxStringRules::IsValidPath(QString::fromUtf8(c.path)), c.valid) << c.path;
    // A long segment that almost matches ends at once.
    const QString hostile = QStringLiteral("C:\\") + QString(5000, QLatin1Char('a')) + QLatin1Char('|');
    // The text differs from a valid path only in its last character, after 5000 good ones. A check
    // that backtracks could retry many splits before giving up; the time limit holds the scan to
    // one pass.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(EditBoxStringRules::IsValidPath(hostile));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST(EditBoxStringRules, CharacterRules) {
    EXPECT_TRUE(EditBoxStringRules::HasIllegalFileNameCharacter(QStringLiteral("a?b")));
    // Control characters such as a tab count as illegal too, not just the printable ones like the
    // question mark.
    EXPECT_TRUE(EditBoxStringRules::HasIllegalFileNameCharacter(QStringLiteral("a\tb")));
    EXPECT_FALSE(EditBoxStringRules::HasIllegalFileNameCharacter(QStringLiteral("plan 1.txt")));
    // With the set "-", the text "-" is refused but "a-b" passes, so a hyphen is not simply
    // searched for. The characters of "#$" are: one of them anywhere in the text is enough.
    EXPECT_TRUE(EditBoxStringRules::HasIllegalCharacters(QStringLiteral("-"), QStringLiteral("-")));
    EXPECT_FALSE(EditBoxStringRules::HasIllegalCharacters(QStringLiteral("a-b"), QStringLiteral("-")));
    EXPECT_TRUE(EditBoxStringRules::HasIllegalCharacters(QStringLiteral("a#b"), QStringLiteral("#$")));
    // A set of blanks names no illegal characters, so the check is off.
    EXPECT_FALSE(EditBoxStringRules::HasIllegalCharacters(QStringLiteral("a#b"), QStringLiteral("  ")));
    // The marker is found behind 2000 other characters, so the whole text counts and not just its
    // beginning.
    EXPECT_TRUE(
        EditBoxStringRules::IsMarkupText(QString(2000, QLatin1Char('x')) + QStringLiteral("Localize ID")));
}

TEST(EditBoxMessageRules, NumbersAndParameters) {
    // A situation has separate numbers for message box and tool tip, and the boundary kind takes
    // part in choosing them.
    EXPECT_EQ(EditBoxMessageRules::NumbersFor(EditBoxMessageRules::Situation::Range, Boundary::BRT_AbsDefault)
                  .messageBox,
              1400402);
    EXPECT_EQ(
        EditBoxMessageRules::NumbersFor(EditBoxMessageRules::Situation::Range, Boundary::BRT_LessThanZero)
            .toolTip,
        1401101);
    // Each parameter ends with \x1e. With both flags set, bars for the magnitude enclose the pair
    // and two \x1f follow. The literal is split before the 5 because a hexadecimal escape takes in
    // all hex digits that follow, so "\x1e5" would be read as one character.
    EXPECT_EQ(EditBoxMessageRules::Parameters(QStringLiteral("2"), QStringLiteral("5"), true, true),
              QStringLiteral("|2\x1e"
                             "5|\x1e\x1f\x1f"));
    EXPECT_EQ(EditBoxMessageRules::Parameters(QStringLiteral("0"), QStringLiteral("9"), false, false),
              QStringLiteral("0\x1e"
                             "9\x1e"));
}

} // namespace

} // namespace KorvaneWpfControls
