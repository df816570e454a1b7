// Localisation markers of an exported mask: their text, their resolution into Localize markup, and which
// texts get one.
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "legacy/export/serialize_localized_content_visitor.h"
#include "tests/fixture/test_fixture.h"

#include "platform/runtime/culture.h"

namespace {

using KorvaneWpfControls::SerializeLocalizedContentVisitor;
using Syntax = SerializeLocalizedContentVisitor::XamlSyntaxToUse_t;

class LocalizationMarkersTest : public formloom::test::FormloomTest {};

// Hints are cleaned before they go into a marker. Blanks, tabs and commas each become an
// underscore, so "two, end" turns into "two__end". A line break vanishes but sets IsMultiLine to
// True, and an empty hint is replaced by "[ToBeDone]".
TEST_F(LocalizationMarkersTest, MarkerTextTakesItsHintApart) {
    const QString seventy(70, QLatin1Char('a'));
    struct Case {
        int id;
        QString hint;
        // The syntax decides on quoting and escapes. Element syntax puts values in quotes and
        // protects a leading brace with "{}", while property syntax leaves values bare and puts a
        // backslash before braces, equals signs, quotes and backslashes.
        Syntax syntax;
        // A selected line of 0 means none, and the marker then has no SelectedLine at all.
        int line;
        QString marker;
    } cases[] = {
        {0, "Width", Syntax::UseXamlElementSyntax, 0,
         R"([UseXamlElementSyntax|Localize Id="0" Hint="Width" IsMultiLine="False" ])"},
        {2600095, "", Syntax::UseXamlElementSyntax, 0,
         R"([UseXamlElementSyntax|Localize Id="2600095" Hint="[ToBeDone]" IsMultiLine="False" ])"},
        {7, "Line one\r\nLine two, end", Syntax::UseXamlElementSyntax, 0,
         R"([UseXamlElementSyntax|Localize Id="7" Hint="Line_oneLine_two__end" IsMultiLine="True" ])"},
        {7, "a\tb", Syntax::UseXamlElementSyntax, 0,
         R"([UseXamlElementSyntax|Localize Id="7" Hint="a_b" IsMultiLine="False" ])"},
        {7, "{x}", Syntax::UseXamlElementSyntax, 0,
         R"([UseXamlElementSyntax|Localize Id="7" Hint="{}{x}" IsMultiLine="False" ])"},
        {12, "Built", Syntax::UseXamlPropertySyntax, 1,
         "[UseXamlPropertySyntax|Localize Id=12, Hint=Built, IsMultiLine=False, SelectedLine=1 ]"},
        {7, "Title", Syntax::UseXamlElementSyntax, 2,
         R"([UseXamlElementSyntax|Localize Id="7" Hint="Title" IsMultiLine="False" SelectedLine="2" ])"},
        // Everything the extension syntax reads as syntax is escaped.
        {7, R"(a{b}=c"d'e\f)", Syntax::UseXamlPropertySyntax, 0,
         R"([UseXamlPropertySyntax|Localize Id=7, Hint=a\{b\}\=c\"d\'e\\f, IsMultiLine=False ])"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerializeLocalizedContentVisitor::GetMarkupStringFromTextID(c.id, c.hint, c.syntax, c.line),
                  c.marker)
            << c.hint.toStdString();

    // 28 characters, "---", 28 characters.
    const QString shortened = SerializeLocalizedContentVisitor::GetMarkupStringFromTextID(
        1, QString(35, QLatin1Char('a')) + QString(35, QLatin1Char('b')), Syntax::UseXamlPropertySyntax);
    // 70 characters shrink to 28 + 3 + 28 = 59, so both the beginning and the end of a long hint
    // stay readable.
    EXPECT_TRUE(shortened.contains("Hint=" + QString(28, QLatin1Char('a')) + "---" +
                                   QString(28, QLatin1Char('b')) + ","))
        << shortened.toStdString();
}

// Element markers become an empty Localize element and property markers a Localize extension in
// braces. A bracket alone does not end a marker: the one in "[Word]" and the one in Tag="x]" both
// stay as they are.
TEST_F(LocalizationMarkersTest, ResolutionEndsEachMarkerAtItsOwnClose) {
    struct Case {
        QString line;
        QString resolved;
    } cases[] = {
        {R"(  <KorvaneLabel>[UseXamlElementSyntax|Localize Id="0" Hint="Width" IsMultiLine="False" ]</KorvaneLabel>)",
         R"(  <KorvaneLabel><Localize Id="0" Hint="Width" IsMultiLine="False" /></KorvaneLabel>)"},
        {R"(<CTevMaskeWpfWindow Title="[UseXamlPropertySyntax|Localize Id=12, Hint=Built, IsMultiLine=False, SelectedLine=1 ]" Tag="x]">)",
         R"(<CTevMaskeWpfWindow Title="{Localize Id=12, Hint=Built, IsMultiLine=False, SelectedLine=1 }" Tag="x]">)"},
        // Two markers on one line, and a hint holding a bracket: neither runs into the other.
        {R"(<A B="[UseXamlPropertySyntax|Localize Id=1, Hint=[Word], IsMultiLine=False ]" C="[UseXamlPropertySyntax|Localize Id=2, Hint=x, IsMultiLine=False ]" />)",
         R"(<A B="{Localize Id=1, Hint=[Word], IsMultiLine=False }" C="{Localize Id=2, Hint=x, IsMultiLine=False }" />)"},
        // Quotes inside a hint value.
        {R"(<X>[UseXamlElementSyntax|Localize Id="1" Hint="a"b"c" IsMultiLine="False" ]</X>)",
         R"(<X><Localize Id="1" Hint="a&quot;b&quot;c" IsMultiLine="False" /></X>)"},
        {"", ""},
        {"<KorvaneLabel Content=\"plain\" />", "<KorvaneLabel Content=\"plain\" />"},
    };
    // Lines without a marker, the empty line included, come back unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(SerializeLocalizedContentVisitor::ResolveLocalizationMarkers(c.line), c.resolved)
            << c.line.toStdString();
}

// For a label, a text that reads as a number needs no translation. Blanks around it, group
// separators and a sign at the end are accepted, but "1E5" and a lone "-" count as words. A group
// box gets a marker for whatever it shows, even for an empty text.
TEST_F(LocalizationMarkersTest, WordsGetMarkersAndNumbersDoNot) {
    KorvaneWpfControls::KorvaneLabel label;
    KorvaneWpfControls::KorvaneGroupBox group;
    struct Case {
        const QObject* control;
        QString text;
        bool localized;
    } cases[] = {
        {&label, "12.5", false}, {&label, " -1,234.5 ", false},
        {&label, "5-", false},   {&label, "Width", true},
        {&label, "", false},     {&label, "1E5", true},
        {&label, "-", true},     {&group, "", true},
        {&group, "12", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerializeLocalizedContentVisitor::shouldHaveLocalizedText(c.control, c.text), c.localized)
            << c.text.toStdString();

    // A number in the current culture counts as well.
    runtime::Culture::SetCurrent(QLocale(QLocale::German));
    // In German the point groups digits and the comma starts the decimals, so this text is the
    // number 1234.5 and gets no marker.
    EXPECT_FALSE(SerializeLocalizedContentVisitor::shouldHaveLocalizedText(&label, "1.234,5"));
    // The culture is global state and would change how later tests read numbers.
    runtime::Culture::ResetCurrent();
}

// With detection on, a text that differs from the host's text for its id is put in braces. Id 0
// has no host text, so "Word" stands out there, while an empty text has nothing to mark.
TEST_F(LocalizationMarkersTest, PutBackTextStandsOutOnlyWhenAskedAndDifferent) {
    // Host text of 2600095 is "Save &as", shown as "Save _as".
    struct Case {
        bool detect;
        int id;
        QString shown;
        QString back;
    } cases[] = {
        {false, 2600095, "Save", "Save"},
        {true, 2600095, "Save", "{Save}"},
        {true, 2600095, "Save _as", "Save _as"},
        {true, 0, "Word", "{Word}"},
        {true, 0, "", ""},
    };
    for (const Case& c : cases) {
        // The switch is static and holds for every caller, so it is set anew for each case.
        SerializeLocalizedContentVisitor::IsLocErrorDetectionEnabled = c.detect;
        EXPECT_EQ(SerializeLocalizedContentVisitor::GetLocalizedStringFromTextID(c.id, c.shown), c.back)
            << c.shown.toStdString();
    }
    // Left on, it would put braces around texts in tests that run later.
    SerializeLocalizedContentVisitor::IsLocErrorDetectionEnabled = false;
}

} // namespace
