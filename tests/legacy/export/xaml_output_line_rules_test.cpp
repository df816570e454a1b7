// The line clean-up of a written mask: each rewrite alone, the whole clean-up of a small file, and the
// file operation with its errors.
#include "legacy/export/post_process_saved_xaml_output.h"
#include "legacy/export/xaml_output_line_rules.h"
#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>

namespace {

namespace Rules = KorvaneWpfControls::XamlOutputLineRules;
using KorvaneWpfControls::isExactMatchingLine;
using KorvaneWpfControls::PostProcessSavedXamlOutput;
using KorvaneWpfControls::removeLinesRange;

// The expected result of AddClassName on this line puts x:Class straight after the element name,
// ahead of the first xmlns. The error test also uses it, with a line end added, as a complete text
// to write.
const QString Root = R"(<CTevMaskeWpfWindow xmlns="urn:f" xmlns:av="urn:av" Title="T">)";

class XamlOutputLineRulesTest : public formloom::test::FormloomTest {
protected:
    // A file that can't be opened gives a null string, and QString's == treats null and empty as
    // equal, so a comparison with empty text would not notice a missing file. Opened without
    // QIODevice::Text, it hands line ends over as they stand on disk.
    static QString Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The bytes go to disk without line-end translation, so "\r\n" in a test's input really
    // arrives as "\r\n". A failed ASSERT leaves only this helper, not the calling test. The file
    // closes when f goes out of scope, before the code under test opens it.
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(XamlOutputLineRulesTest, EachRewriteOfALine) {
    using Rule = QString (*)(const QString&);
    // AddClassName takes two arguments. Fixing the class name here gives it the one-argument form
    // that the table needs.
    const auto addClass = [](const QString& line) {
        return Rules::AddClassName(line, "Module.Dialogs.MaskA");
    };
    // Rows whose line and result are equal pin what a rule must leave alone: a property element
    // such as .Resources that begins with the root's name, a root that already has a class, an
    // empty class name, an xmlns:x already declared. The other rows are exact to the blank:
    // dropping the themes namespace leaves two spaces behind, and a line holding nothing but a
    // list item loses its indentation too and becomes empty.
    struct Case {
        // std::function lets the table hold lambdas and plain function pointers side by side.
        std::function<QString(const QString&)> rule;
        QString line;
        QString result;
    } cases[] = {
        {addClass, Root,
         R"(<CTevMaskeWpfWindow x:Class="Module.Dialogs.MaskA" xmlns="urn:f" xmlns:av="urn:av" Title="T">)"},
        {addClass, "  <CTevMaskeWpfWindow.Resources>", "  <CTevMaskeWpfWindow.Resources>"},
        {addClass, R"(<CTevMaskeWpfWindow x:Class="Old" xmlns="urn:f">)",
         R"(<CTevMaskeWpfWindow x:Class="Old" xmlns="urn:f">)"},
        {[](const QString& l) { return Rules::AddClassName(l, ""); }, Root, Root},
        {Rule(Rules::ResolveToolTipPlaceholders),
         R"(<KorvaneButton ToolTip="PlaceHolder for ProvideToolTip" />)",
         R"(<KorvaneButton ToolTip="{ProvideToolTip}" />)"},
        {Rule(Rules::ResolveToolTipPlaceholders),
         R"(<KorvaneButton ToolTip="PlaceHolder for ProvideToolTip Text" Width="5" />)",
         R"(<KorvaneButton ToolTip="{ProvideToolTip ToolTipHint=Text}" Width="5" />)"},
        {Rule(Rules::AddXamlLanguageNamespace), R"(<CTevMaskeWpfWindow xmlns="urn:f">)",
         R"(<CTevMaskeWpfWindow xmlns="urn:f" xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml" >)"},
        {Rule(Rules::AddXamlLanguageNamespace), R"(<CTevMaskeWpfWindow xmlns:x="urn:x">)",
         R"(<CTevMaskeWpfWindow xmlns:x="urn:x">)"},
        {Rule(Rules::RemoveListItems), R"(    <av:ComboBoxItem Content="a" />)", ""},
        {Rule(Rules::RemoveListItems), R"(<X><av:ListBoxItem>a</av:ListBoxItem><av:ListBoxItem /></X>)",
         "<X></X>"},
        {Rule(Rules::RemoveListItems), R"(  <KorvaneItemsControlTextItem Text="a" />)", ""},
        {Rule(Rules::RemoveThemesNamespace), R"(<CTevMaskeWpfWindow xmlns:mwt="urn:themes" Title="T">)",
         R"(<CTevMaskeWpfWindow  Title="T">)"},
        {Rule(Rules::RemoveInlineButtonStyles),
         R"(<KorvaneButton><KorvaneButton.Style><av:Style /></KorvaneButton.Style></KorvaneButton>)",
         "<KorvaneButton></KorvaneButton>"},
    };
    // All rows fail at the same source line, so the input is printed to tell them apart.
    for (const Case& c : cases)
        EXPECT_EQ(c.rule(c.line), c.result) << c.line.toStdString();
}

TEST_F(XamlOutputLineRulesTest, ExactLinesAndRanges) {
    // The second argument is a regular expression, hence the escaped dot. Blanks around the line
    // are ignored.
    EXPECT_TRUE(isExactMatchingLine("   <KorvaneButton.Style>  ", "<KorvaneButton\\.Style>"));
    // The pattern does occur here, but more text follows it; the whole line has to match.
    EXPECT_FALSE(isExactMatchingLine("<KorvaneButton.Style><av:Style />", "<KorvaneButton\\.Style>"));
    EXPECT_FALSE(isExactMatchingLine("<A />", "<KorvaneButton\\.Style>"));

    const QString first = "<S>", last = "</S>";
    // Both marker lines go along with what lies between them. The first row holds two ranges, the
    // second with nothing inside, so only "a" and "c" remain. An end marker without a start is an
    // ordinary line.
    struct Case {
        QStringList lines;
        QStringList kept;
    } cases[] = {
        {{"a", "<S>", "b", "</S>", "c", "<S>", "</S>"}, {"a", "c"}},
        // A range that never ends keeps the rest of the file.
        {{"a", "<S>", "b", "c"}, {"a", "<S>", "b", "c"}},
        {{"a", "</S>", "b"}, {"a", "</S>", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(removeLinesRange(c.lines, first, last), c.kept) << c.lines.join('|').toStdString();
}

TEST_F(XamlOutputLineRulesTest, CleaningAFileTwiceGivesTheSameFile) {
    const QString path = TempPath("mask.xaml");
    // One small file that needs several rewrites at once: both marker syntaxes, a tool-tip
    // placeholder, an inline style spread over three lines, a list item and Windows line ends.
    Write(path, "<CTevMaskeWpfWindow xmlns=\"urn:f\" Title=\"[UseXamlPropertySyntax|Localize Id=3, Hint=T, "
                "IsMultiLine=False, SelectedLine=1 ]\">\r\n"
                "  <KorvaneButton ToolTip=\"PlaceHolder for ProvideToolTip Text\">\r\n"
                "    <KorvaneButton.Style>\r\n"
                "      <av:Style />\r\n"
                "    </KorvaneButton.Style>\r\n"
                "    [UseXamlElementSyntax|Localize Id=\"4\" Hint=\"OK\" IsMultiLine=\"False\" ]\r\n"
                "  </KorvaneButton>\r\n"
                "  <av:ComboBoxItem Content=\"a\" />\r\n"
                "  \r\n"
                "</CTevMaskeWpfWindow>\r\n");
    ASSERT_TRUE(PostProcessSavedXamlOutput::ProcessFile(path, "Module.MaskA"));
    const QString once = Read(path);
    // The style block and the list item vanish with their lines, yet the line that held only
    // blanks in the input stays. Line ends come out as "\n". x:Class may stand before the xmlns:x
    // it relies on, since XML gives attribute order no meaning.
    EXPECT_EQ(
        once,
        "<CTevMaskeWpfWindow x:Class=\"Module.MaskA\" xmlns=\"urn:f\" Title=\"{Localize Id=3, Hint=T, "
        "IsMultiLine=False, SelectedLine=1 }\" xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\" >\n"
        "  <KorvaneButton ToolTip=\"{ProvideToolTip ToolTipHint=Text}\">\n"
        "    <Localize Id=\"4\" Hint=\"OK\" IsMultiLine=\"False\" />\n"
        "  </KorvaneButton>\n"
        "  \n"
        "</CTevMaskeWpfWindow>\n");
    // The first pass left a class, an x namespace and no markers, so a second pass must find
    // nothing to change. A rule that added its text again would show up here.
    ASSERT_TRUE(PostProcessSavedXamlOutput::ProcessFile(path, "Module.MaskA"));
    EXPECT_EQ(Read(path), once);

    // A file without a root line still gets its markers resolved, and no class.
    const QString part = TempPath("part.xaml");
    Write(part, "<X>[UseXamlElementSyntax|Localize Id=\"4\" Hint=\"OK\" IsMultiLine=\"False\" ]</X>\n");
    ASSERT_TRUE(PostProcessSavedXamlOutput::ProcessFile(part, "Module.MaskA"));
    EXPECT_EQ(Read(part), "<X><Localize Id=\"4\" Hint=\"OK\" IsMultiLine=\"False\" /></X>\n");
}

TEST_F(XamlOutputLineRulesTest, ReadAndWriteErrorsAreToldAndFail) {
    // Must exist before the first failing call: it answers each message box with OK and records
    // the request.
    formloom::test::MessageBoxAnswer answer(win::IDOK);
    const QString missing = TempPath("missing.xaml");
    EXPECT_FALSE(PostProcessSavedXamlOutput::ProcessFile(missing, {}));
    // An ASSERT, because the next lines index the first request.
    ASSERT_EQ(answer.Requests().size(), 1u);
    EXPECT_TRUE(answer.Requests()[0].text.startsWith("postProcessSavedXamlOutput(): "));
    EXPECT_TRUE(answer.Requests()[0].text.endsWith("(\"" + missing + "\")"));

    // The target's folder is a file: nothing can be written below it.
    const QString blocker = TempPath("blocker");
    Write(blocker, "x");
    EXPECT_FALSE(PostProcessSavedXamlOutput::ProcessText(blocker + "/mask.xaml", Root + "\n", {}));
    // The list keeps growing over the test, so 2 means that this failure brought exactly one more
    // message.
    EXPECT_EQ(answer.Requests().size(), 2u);
    EXPECT_EQ(Read(blocker), "x");
}

} // namespace
