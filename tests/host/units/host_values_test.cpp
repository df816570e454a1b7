/*
 * Checks the host's value layer: message texts by number and language, time and date splitting,
 * currencies, unit switching, conversion between text and values, and the replaceable settings
 * block. Much of this goes through process-wide state, where a test sets a language or unit and
 * then reads the effect through other functions. The fixture saves units and inch fraction when it
 * is built and writes them back in TearDown. The settings pointer and the message sink are not
 * covered by it, so the tests that swap them put the old one back themselves.
 */
#include "include/tevkor/classic_controls.h"
#include "include/tevkor/document_core.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/resource_store.h"
#include "include/tevkor/setting_values.h"
#include "include/tevkor/string_formatter.h"
#include "include/tevkor/unit_settings.h"
#include "include/tevkor/user_messages.h"
#include "include/tevkor/value_conversion.h"
#include "tests/fixture/test_fixture.h"
#include "tests/host/units/unit_test_support.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace Korvane::Formatter;
using formloom::test::ScopedCulture;

constexpr int German = 0;
constexpr int English = 1;
// Control characters in the parameter string of a message. End closes each value, so "10" End "20"
// End fills two places in the text; Empty follows the last value.
constexpr wchar_t End = 30;
constexpr wchar_t Empty = 31;

// Restores the host's units, inch fraction and language after each test.
class HostValuesTest : public formloom::test::FormloomTest {
protected:
    // Runs after a failed ASSERT too, so a test that stops halfway does not pass its units on to
    // the next one. The language goes back to English, not to a saved value.
    void TearDown() override {
        SetHostUnitSettings(m_units);
        SetHostIntSetting(HostSetting::InchFraction, m_fraction);
        ll_set_language(English);
        FormloomTest::TearDown();
    }

    // Initialised while the fixture object is built, before the test body runs. GoogleTest builds
    // a new object for each test, so this holds the state before that test changed anything.
    HostUnitSettings m_units = GetHostUnitSettings();
    int m_fraction = cgieiwc_C_(HostSetting::InchFraction);
};

// Fetches title and text but returns only the text. Both buffers start zeroed, so a lookup that
// writes nothing comes back as an empty string, which the loop over the message numbers detects.
std::wstring Message(int number, const std::wstring& parameter) {
    std::array<wchar_t, 21> title{};
    std::array<wchar_t, 5101> text{};
    getGuiMessageStrings(number, parameter.c_str(), title.data(), int(title.size()), text.data(),
                         int(text.size()));
    return text.data();
}

TEST_F(HostValuesTest, EditBoxMessagesInBothLanguagesWithTheirValues) {
    const std::wstring range = std::wstring(L"10") + End + L"20" + End + Empty + Empty;
    ASSERT_TRUE(ll_set_language(English));
    EXPECT_EQ(Message(1400402, range), L"The value must lie between 10 and 20.");
    EXPECT_EQ(Message(1401091, std::wstring(L"8") + End + Empty), L"The text may have at most 8 characters.");
    ASSERT_TRUE(ll_set_language(German));
    EXPECT_EQ(Message(1400402, range), L"Der Wert muss zwischen 10 und 20 liegen.");
    // Every number the edit box shows has a text in both languages.
    for (int number : {401174,  400248,  1400402, 1401091, 1401092, 1401093, 1401094, 1401095, 1401096,
                       1401097, 1401098, 1401099, 1401100, 1401101, 1401102, 1401103, 1401104, 1401105,
                       1401145, 1401146, 1401147, 1401158, 1401159, 3000061, 3300080}) {
        for (int language : {German, English}) {
            // The language is set before the lookup because the message call takes no language
            // argument; it uses the current one.
            ASSERT_TRUE(ll_set_language(language));
            EXPECT_FALSE(Message(number, L"").empty()) << number << " in language " << language;
        }
    }
    std::array<wchar_t, 101> line{};
    ASSERT_TRUE(ll_set_language(German));
    ll_getTextZeile(100438, 1, line.data(), int(line.size()));
    EXPECT_EQ(std::wstring(line.data()), L"Stk/ft");
}

TEST_F(HostValuesTest, TimesSplitAndJoin) {
    EXPECT_DOUBLE_EQ(HoursMinutesToDoubleTime(13, 30), 13.5);
    int hours = -1, minutes = -1, seconds = -1;
    DoubleTimeToHoursAndMinutes(13.5, &hours, &minutes);
    // Packs both results into one number so that a single comparison checks them: 13 * 100 + 30 =
    // 1330.
    EXPECT_EQ(hours * 100 + minutes, 1330);
    // 23.9999 h is 23 h and 59.994 min. Rounding to the nearest minute would give 60 and carry to
    // 24:00, so the result has to stay at 23:59.
    DoubleTimeToHoursAndMinutes(23.9999, &hours, &minutes); // never 24:00
    EXPECT_EQ(hours * 100 + minutes, 2359);
    // The outputs still hold 23 and 59 here, so a result of 0 shows that NaN overwrites them with
    // 0:00 and does not leave them alone.
    DoubleTimeToHoursAndMinutes(std::nan(""), &hours, &minutes);
    EXPECT_EQ(hours * 100 + minutes, 0);
    DoubleTimeToHoursAndMinutes(1.0, nullptr, nullptr); // skipped, no crash

    EXPECT_EQ(HoursMinutesSecondsToSeconds(1, 1, 1), 3661);
    SecondsToHoursMinutesSeconds(3661, &hours, &minutes, &seconds);
    EXPECT_EQ(hours * 10000 + minutes * 100 + seconds, 10101);
    // A negative count is not split into negative parts; all three outputs become 0.
    SecondsToHoursMinutesSeconds(-5, &hours, &minutes, &seconds);
    EXPECT_EQ(hours + minutes + seconds, 0);
    EXPECT_DOUBLE_EQ(Korvane::FeetManager::GetFeetUnits(), 304.8);
}

TEST_F(HostValuesTest, CurrenciesByNumber) {
    struct Case {
        int number;
        const wchar_t* code;
        double rate;
    };
    for (const Case& c : std::vector<Case>{{CurrencyNumber::Euro, L"EUR", 1.0},
                                           {CurrencyNumber::SwissFranc, L"CHF", 0.95},
                                           {CurrencyNumber::UsDollar, L"USD", 1.08}}) {
        // Three letters plus a zeroed fourth element that ends the string; the call is given 3 as
        // the size.
        std::array<wchar_t, 4> code{};
        ctstwg_C_(c.number, code.data(), 3);
        EXPECT_EQ(std::wstring(code.data()), c.code);
        EXPECT_DOUBLE_EQ(rtstwg_C_(c.number), c.rate);
    }
    SetUserDefinedCurrency(L"PLN", 4.3);
    // Reads the whole block, changes one field and writes it back, so the other units keep their
    // values. The user-defined code and rate only become the current ones once this number is
    // selected.
    HostUnitSettings units = GetHostUnitSettings();
    units.currentCurrency = CurrencyNumber::UserDefined;
    SetHostUnitSettings(units);
    EXPECT_EQ(getAktuellWaehrungsCode(), L"PLN");
    EXPECT_DOUBLE_EQ(getAktuellWaehrungsKurs(), 4.3);
    SetUserDefinedCurrency(L"XXX", std::nan("")); // a rate that is no number stays neutral
    EXPECT_DOUBLE_EQ(getAktuellWaehrungsKurs(), 1.0);
    EXPECT_DOUBLE_EQ(rtstwg_C_(99), 1.0);
}

TEST_F(HostValuesTest, SwitchingTheLengthUnitChangesEverythingThatReadsIt) {
    ScopedCulture culture(QLocale::English);
    ASSERT_TRUE(SetHostLengthUnits(LU_Centimeter));
    // The factor is millimetres per unit: 10 for centimetres. For feet and inches below it is
    // 25.4, the inch and not the foot.
    EXPECT_DOUBLE_EQ(GetAktuelleLaengeneinheit(), 10.0);
    EXPECT_EQ(kgfeed(), 0);
    EXPECT_EQ(GetCurrentLengthUnit(), KorvaneLengthUnit::Centimetre);
    // 1234.5 mm / 10 = 123.45. The global settings write no unit after a metric length.
    EXPECT_EQ(StringFormatter::ToString(1234.5, GetGlobalLengthDimensionSettings()), L"123.45");

    ASSERT_TRUE(SetHostLengthUnits(LU_FeetInch));
    EXPECT_DOUBLE_EQ(GetAktuelleLaengeneinheit(), 25.4);
    EXPECT_NE(kgfeed(), 0);
    EXPECT_EQ(GetCurrentLengthUnit(), KorvaneLengthUnit::Foot);
    EXPECT_EQ(GetGlobalFractionPrecisionFromKorvane(), FP_16);
    // 63.5 in is 5 * 12 + 3.5, and the half inch, 8/16, is reduced to 1/2.
    EXPECT_EQ(StringFormatter::ToString(63.5 * 25.4, GetGlobalLengthDimensionSettings()), L"5'-3 1/2\"");
    // Only the length unit was switched, yet the density unit has followed it to the imperial one.
    EXPECT_EQ(GetGlobalDensityDimensionSettings().GetDensityUnits(), DU_PoundPerCubicFoot);

    // Unit numbers that are not accepted are reported through the return value, so callers have to
    // check it.
    EXPECT_FALSE(SetHostLengthUnits(12));
    ASSERT_TRUE(SetHostAngleUnit(AngleUnit::Gon));
    EXPECT_EQ(GetGlobalAngleDimensionSettingsFromKorvane().GetAngleUnits(), AU_Gon);
    EXPECT_FALSE(SetHostAngleUnit(0));
}

TEST_F(HostValuesTest, SettingValueConvertersByGuid) {
    ScopedCulture culture(QLocale::German);
    ASSERT_TRUE(SetHostLengthUnits(LU_Meter));
    ISettingValueConverter* converter =
        CConverterManager::GetInstance().GetConverter(CONVERTERID_LengthSetting);
    ASSERT_NE(converter, nullptr);
    // Setting objects are given up through Release(), not delete, hence the custom deleter.
    std::unique_ptr<CDoubleSetting, void (*)(CDoubleSetting*)> value(new CDoubleSetting(1250.0),
                                                                     [](CDoubleSetting* v) { v->Release(); });
    EXPECT_EQ(converter->ConvertToString(*value, nullptr), L"1,25 m");
    // 2 * 1.5 m + 30 cm = 3000 mm + 300 mm = 3300 mm. The result is stored in millimetres whatever
    // units the text mixes, and the comma is read as the decimal mark of the German culture.
    ASSERT_TRUE(converter->ConvertFromString(L"2*1,5m + 30cm", *value, nullptr));
    EXPECT_DOUBLE_EQ(value->Get(), 3300.0);
    // Text that cannot be read returns false and leaves the stored value at 3300.
    EXPECT_FALSE(converter->ConvertFromString(L"abc", *value, nullptr));
    EXPECT_DOUBLE_EQ(value->Get(), 3300.0);

    // The length converter works on double settings. Given an int setting it returns an empty text
    // or false and does not convert.
    std::unique_ptr<CIntSetting, void (*)(CIntSetting*)> wrongType(new CIntSetting(3),
                                                                   [](CIntSetting* v) { v->Release(); });
    EXPECT_EQ(converter->ConvertToString(*wrongType, nullptr), L"");
    EXPECT_FALSE(converter->ConvertFromString(L"1", *wrongType, nullptr));

    EXPECT_NE(CConverterManager::GetInstance().GetConverter(CONVERTERID_AngleSetting), nullptr);
    const GUID unknown{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(CConverterManager::GetInstance().GetConverter(unknown), nullptr);
}

TEST_F(HostValuesTest, TheSettingsBlockCanBeAbsent) {
    double* own = getGlobal_STW();
    ASSERT_NE(own, nullptr);
    std::array<double, ArrayData::kSettingsCount> document{};
    // The setter returns the pointer it replaces, which is what makes a later restore possible.
    EXPECT_EQ(setGlobal_STW(document.data()), own);
    EXPECT_EQ(getGlobal_STW(), document.data());
    setGlobal_STW(nullptr);
    EXPECT_EQ(getGlobal_STW(), nullptr);
    // Must run before the test ends: the global pointer would otherwise stay null for later tests.
    // The checks above are EXPECTs, which do not leave the function, so this line is reached even
    // when one fails.
    setGlobal_STW(own);
}

} // namespace

namespace {

TEST_F(HostValuesTest, EditValuesAndDatesFromText) {
    std::vector<GuiMessage> shown;
    // The sink captures a local vector by reference, so the previous sink has to be back in place
    // before the vector goes out of scope.
    const GuiMessageSink previous = SetGuiMessageSink([&](const GuiMessage& m) { shown.push_back(m); });
    double value = -1.0;
    // The third argument allows expressions, the fourth keeps a failure silent. Surrounding blanks
    // are ignored and the comma counts as a decimal mark.
    EXPECT_TRUE(GetEditValueFromString(L" 12,5 ", &value, false, true));
    EXPECT_DOUBLE_EQ(value, 12.5);
    EXPECT_FALSE(GetEditValueFromString(L"2*3", &value, false, true)); // no expression asked for
    EXPECT_TRUE(GetEditValueFromString(L"2*3,5", &value, true, true));
    EXPECT_DOUBLE_EQ(value, 7.0);
    // 1e400 lies beyond the range of a double (about 1.8e308) and is refused like the malformed
    // texts. None of these failures touches the output, which stays at 7.0.
    for (const wchar_t* bad : {L"", L"nan", L"1e400", L"1.2.3", L"abc"})
        EXPECT_FALSE(GetEditValueFromString(bad, &value, true, true))
            << testing::PrintToString(std::wstring(bad));
    EXPECT_DOUBLE_EQ(value, 7.0);
    EXPECT_FALSE(GetEditValueFromString(L"1", nullptr, true, true));
    EXPECT_TRUE(shown.empty());
    // The same bad text with the silent flag off: the call still fails, but now exactly one
    // message reaches the sink.
    EXPECT_FALSE(GetEditValueFromString(L"abc", &value, true, false));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].number, 401174);
    SetGuiMessageSink(previous);

    // Dates: the host value is yyyymmdd.
    std::array<wchar_t, 32> text{};
    // Returns the number of characters written, 10 for "29.02.2024", and 0 for a date that does
    // not exist.
    EXPECT_EQ(DATE_get_DateFromValue(20240229, 0, text.data(), int(text.size()), false), 10);
    EXPECT_EQ(std::wstring(text.data()), L"29.02.2024");
    EXPECT_EQ(DATE_get_DateFromValue(20230229, 0, text.data(), int(text.size()), false), 0); // no leap year
    int day = 0, month = 0, year = 0;
    // Here 0 means success and a positive result means failure, the reverse of the bool functions
    // above.
    EXPECT_EQ(analyseDateInDateStrg(L"1.3.2025", day, month, year), 0);
    // 2025 * 10000 + 3 * 100 + 1 = 20250301.
    EXPECT_EQ(getDateValue(day, month, year), 20250301);
    EXPECT_EQ(analyseDateInDateStrg(L"2025-03-01", day, month, year), 0); // the ISO order
    EXPECT_EQ(getDateValue(day, month, year), 20250301);
    for (const wchar_t* bad : {L"", L"31.4.2025", L"1.13.2025", L"1.3", L"a.b.c", L"1.3.2025.4"})
        EXPECT_GT(analyseDateInDateStrg(bad, day, month, year), 0)
            << testing::PrintToString(std::wstring(bad));
}

} // namespace

namespace {

TEST_F(HostValuesTest, TheAngleFactorIsTheSizeOfOneAngleUnitInRadians) {
    struct Case {
        int unit;
        double radians;
    };
    for (const Case& c : std::vector<Case>{{AngleUnit::Degrees, std::numbers::pi / 180.0},
                                           {AngleUnit::Gon, std::numbers::pi / 200.0},
                                           {AngleUnit::Radians, 1.0}}) {
        ASSERT_TRUE(SetHostAngleUnit(c.unit));
        double factor = 1.0;
        // A full circle of 2 pi shared among 360 degrees gives pi / 180, among 400 gon pi / 200,
        // and among 2 pi radians 1.
        wkonst(0, factor, 2.0 * std::numbers::pi);
        EXPECT_DOUBLE_EQ(factor, c.radians) << c.unit;
        // The host's factor and the formatter's own conversion must agree, or the same angle would
        // mean different sizes in the two places.
        EXPECT_DOUBLE_EQ(factor,
                         AngleUnitInRadians(GetGlobalAngleDimensionSettingsFromKorvane().m_AngleUnits));
    }
}

} // namespace
