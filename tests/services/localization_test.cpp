#include "include/tevkor/classic_controls.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/resource_objects.h"
#include "platform/runtime/exceptions.h"
#include "services/localization/localization.h"
#include "services/localization/localize_extension.h"
#include "services/localization/resource_manager.h"
#include "services/localization/text_rules.h"
#include "tests/fixture/test_fixture.h"

#include <cstdlib>
#include <memory>

namespace {

using formloom::test::FormloomTest;
using WpfGuiHelpers::LocalizeExtension;

constexpr int German = 0;
constexpr int English = 1;

class LocalizationTest : public FormloomTest {
protected:
    void TearDown() override {
        ll_set_language(English);
        FormloomTest::TearDown();
    }
};

QString Localize(const QString& idAndHint) {
    return LocalizeExtension(idAndHint).ProvideValue();
}

TEST_F(LocalizationTest, TextsInEnglishAndGerman) {
    ASSERT_TRUE(ll_set_language(English));
    EXPECT_EQ(Localize("2600095"), "Save _as");
    EXPECT_EQ(Localize("1000055"), "No filling");
    ASSERT_TRUE(ll_set_language(German));
    EXPECT_EQ(Localize("2600095"), "Speichern _unter");
    EXPECT_EQ(Localize("1000055"), QString::fromUtf8("Ohne Füllung"));
    wchar_t shortName[4] = {};
    EXPECT_EQ(ll_get_lng_shortness_International(shortName, 4), 2);
    EXPECT_EQ(std::wstring(shortName), L"de");
    EXPECT_FALSE(ll_set_language(7));
    EXPECT_EQ(ll_get_language(), German);
}

TEST_F(LocalizationTest, IdsWithoutTextShowTheHintOrTheId) {
    struct Case {
        QString argument;
        QString expected;
    } cases[] = {
        {"0", "[0]"},
        {"10000 Title", "[Title]"},
        {"2500000", "[2500000]"},
        {"2500001", "[2500001]"},         // looked up, but the text is empty
        {"Hint 2500001", "[Hint]"},       // hint first, id second
        {"2599999 Missing", "[Missing]"}, // no such text in the table
        {"", "[0]"},
        {"   ", "[0]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Localize(c.argument), c.expected) << c.argument.toStdString();
    LocalizeExtension wrong;
    wrong.SetId("12a");
    EXPECT_THROW(wrong.ProvideValue(), runtime::FormatException);
}

TEST_F(LocalizationTest, LinesAndVariableParts) {
    LocalizeExtension e("2600099");
    EXPECT_EQ(e.ProvideValue(), "Name of the layer");
    e.SetSelectedLine(2);
    EXPECT_EQ(e.ProvideValue(), "The layer that new elements go to");
    e.SetSelectedLine(3); // beyond the text: the whole text
    EXPECT_EQ(e.ProvideValue(), "Name of the layer\nThe layer that new elements go to");

    LocalizeExtension numbered("2600097");
    numbered.SetIsMultiLine(true);
    EXPECT_EQ(numbered.ProvideValue(), "OK"); // a first line of digits is dropped
    numbered.SetId("2600098");
    EXPECT_EQ(numbered.ProvideValue(), "12a\nOK");

    LocalizeExtension variable("2600101");
    variable.SetIsMultiLine(true);
    variable.SetVariableStrg("Walls");
    EXPECT_EQ(variable.ProvideValue(), "Layer Walls is locked\nUnlock it to change it");
    variable.SetMaxTextLength(12);
    EXPECT_EQ(variable.ProvideValue(), "Layer Walls");
}

TEST_F(LocalizationTest, UnderscoresAndAmpersands) {
    struct Case {
        QString text;
        QString expected;
    } cases[] = {
        {"Save &as", "Save _as"}, {"a_b", "a__b"}, {"A && B", "A & B"}, {"End &&", "End &"},
        {"End &", "End &"},       {"_&x", "___x"}, {"plain", "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalizeExtension::CheckAndPreserveUnderscores(c.text), c.expected) << c.text.toStdString();
    EXPECT_EQ(Localize("2600096"), "Width__1 & height &");
    EXPECT_EQ(LocalizeExtension::RemoveDoubleUnderscores("Width__1 a__b"), "Width_1 a_b");
}

TEST_F(LocalizationTest, WideEscapesKeepOtherCharacters) {
    EXPECT_EQ(Localize("2600100"), QString::fromUtf8("Ø über"));
    struct Case {
        const char* narrow;
        std::wstring expected;
    } cases[] = {
        {"%W00FC", L"\u00FC"},
        {"Gr\xC3\xB6\xC3\x9F"
         "e %W20AC",
         L"Gr\u00F6\u00DFe \u20AC"},
        {"%WD83D%WDE00", L"\U0001F600"}, // a surrogate pair from two escapes
        {"%W00G1 %W12", L"%W00G1 %W12"}, // not four hex digits: kept
        {"", L""},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<wchar_t, decltype(&std::free)> wide(
            AllocateStrUnicodeFromAsciiWithWSeq(c.narrow), &std::free);
        ASSERT_TRUE(wide);
        EXPECT_EQ(std::wstring(wide.get()), c.expected) << c.narrow;
    }
    EXPECT_EQ(AllocateStrUnicodeFromAsciiWithWSeq(nullptr), nullptr);
}

TEST_F(LocalizationTest, HostBuffersAndMessages) {
    wchar_t small[5] = {};
    EXPECT_EQ(ll_get_text_multiline(2600099, small, 5), 4);
    EXPECT_EQ(std::wstring(small), L"Name");
    EXPECT_EQ(ll_get_text(2600099, nullptr, 5), 0);
    // The caption form is the first line only; an unknown id gives an empty caption.
    EXPECT_EQ(LanguageTextLine(2600099), "Name of the layer");
    EXPECT_EQ(LanguageTextLine(4294967295u), QString());
    wchar_t line[64] = {};
    EXPECT_EQ(ll_getTextZeile(2600099, 3, line, 64), 0);
    wchar_t message[128] = {};
    const wchar_t parameters[] = {L'1', MessageValueEnd, MessageEmptyValue, MessageValueEnd, 0};
    ll_get_message(2, parameters, message, 128);
    EXPECT_EQ(std::wstring(message), L"The value must lie between 1 and .");
    // A value is taken as it stands: its own placeholder is not filled in again.
    const wchar_t marked[] = {L'0', MessageValueEnd, L'%', L'1', MessageValueEnd, 0};
    ll_get_message(2, marked, message, 128);
    EXPECT_EQ(std::wstring(message), L"The value must lie between 0 and %1.");
}

TEST_F(LocalizationTest, PointSymbolNamesInTheCurrentLanguage) {
    using WpfGuiHelpers::LocalizeExtension;
    EXPECT_EQ(LocalizeExtension::getCoatedPointSymbolDescriptionFromXML(4), "Street lamp");
    ASSERT_TRUE(ll_set_language(German));
    EXPECT_EQ(LocalizeExtension::getCoatedPointSymbolDescriptionFromXML(4),
              QString::fromUtf8("Straßenlaterne"));
    EXPECT_EQ(LocalizeExtension::getCoatedPointSymbolDescriptionFromXML(999), "Missing localized text");
    EXPECT_EQ(LocalizeExtension::getCoatedPointSymbolDescriptionFromXML(-1), "Missing localized text");
    EXPECT_FALSE(CRUX_Service_PointSymbolResources::GetPointSymbolDefinition(4, 1)); // no drawing here
}

class Table : public WpfGuiHelpers::ResourceManager {
public:
    std::optional<QString> GetString(const QString& key) const override {
        return key == "Title" ? std::optional<QString>("Plan") : std::nullopt;
    }
};

TEST_F(LocalizationTest, ModuleResourceStrings) {
    Table table;
    EXPECT_EQ(WpfGuiHelpers::Localization::GetLocalizedText(&table, "Title"), "Plan");
    EXPECT_EQ(WpfGuiHelpers::Localization::GetLocalizedText(&table, "Other"),
              "Localized text not found: \"Other\"");
    EXPECT_EQ(WpfGuiHelpers::Localization::GetLocalizedText(nullptr, "Title"),
              "Localized text not found: \"Title\"");
}

} // namespace
