// The loaders of converted windows: a loose file, a module's compiled component and its embedded XAML.
// Every failure gives no window and a debug line naming the source.
#include "services/resource_loaders/c_dll_embedded_resource_loader.h"
#include "services/resource_loaders/c_dll_wpf_resource_loader.h"
#include "services/resource_loaders/c_loose_file_loader.h"
#include "services/resource_loaders/xaml_path_rules.h"

#include "platform/ui/standard_types.h"
#include "platform/ui/window.h"
#include "platform/win/debug_output.h"
#include "tests/fixture/test_fixture.h"

#include <QFile>
#include <QStringList>

namespace {

using namespace TevWpfResourceLoader;

// The tests look up Views.Wall.xaml, Readme.txt and a compiled Views\Wall.xaml in this module, so
// it must be loadable with these resources when they run.
constexpr char kTestModule[] = "RuntimeTestModule";

// Collects all debug output of a test in one string, so a test can check both that a loader gave
// no window and what it reported.
class ResourceLoadersTest : public formloom::test::FormloomTest {
protected:
    // The element types are registered before a loader runs, because the XAML names them. The sink
    // captures this fixture, so the former sink is kept for TearDown to put back.
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
        m_previous = win::SetDebugOutputSink([this](const QString& line) { m_debug += line; });
    }
    // Restores the sink first, in reverse order of SetUp, so that no later debug line reaches a
    // fixture that is being destroyed.
    void TearDown() override {
        win::SetDebugOutputSink(m_previous);
        FormloomTest::TearDown();
    }
    // The file is closed when the local QFile goes out of scope, so its bytes are on disk before a
    // loader opens the returned path. Writing the same name again replaces the old content.
    QString Write(const QString& name, const QByteArray& bytes) {
        QString path = TempPath() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Lines are appended without a separator, so startsWith can only test the first one since the
    // last clear. Clear it before each step whose output is checked.
    QString m_debug;

private:
    win::DebugOutputSink m_previous;
};

TEST_F(ResourceLoadersTest, ALooseFileGivesItsWindowOrNothing) {
    const QByteArray ns = "xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"";
    const QString good = Write(QStringLiteral("good.xaml"), "<Window " + ns + " Title=\"Loose\"/>");
    std::unique_ptr<ui::Window> window = CLooseFileLoader(good).Load();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetValue(ui::Window::TitleProperty), QStringLiteral("Loose"));

    struct Case {
        const char* name;
        QByteArray text;
        QString expected;
    };
    // The number in brackets is the line of the error. The damaged text closes Window on its third
    // line while Grid is still open, giving (3); the unknown element stands on the second line,
    // giving (2).
    const std::vector<Case> cases{
        {"user control", "<UserControl " + ns + "/>",
         QStringLiteral("(1): the root element is a ui::UserControl")},
        {"damaged", "<Window " + ns + ">\n<Grid>\n</Window>", QStringLiteral("(3): ")},
        {"unknown type", "<Window " + ns + ">\n  <Nothing/>\n</Window>", QStringLiteral("(2): ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_debug.clear();
        const QString path = Write(QStringLiteral("bad.xaml"), c.text);
        EXPECT_FALSE(CLooseFileLoader(path).Load());
        // Cuts the expected text after the bracket, so "(1): the root element..." becomes "(1)"
        // and the line must begin with path and line number. The check below then looks for the
        // full message.
        EXPECT_TRUE(m_debug.startsWith(path + c.expected.left(c.expected.indexOf(u')') + 1)))
            << m_debug.toStdString();
        EXPECT_TRUE(m_debug.contains(c.expected)) << m_debug.toStdString();
    }
    m_debug.clear();
    EXPECT_FALSE(CLooseFileLoader(TempPath() + QStringLiteral("/none.xaml")).Load());
    EXPECT_TRUE(m_debug.contains(QStringLiteral("none.xaml(0): "))) << m_debug.toStdString();
}

TEST_F(ResourceLoadersTest, AModuleGivesItsEmbeddedAndCompiledXaml) {
    // The embedded loader takes a raw wide pointer, so this string must live until the Load calls
    // are done.
    const std::wstring module = QString::fromLatin1(kTestModule).toStdWString();
    std::unique_ptr<ui::Window> embedded =
        CDllEmbeddedResourceLoader(module.c_str(), L"Views.Wall.xaml").Load();
    ASSERT_TRUE(embedded);
    EXPECT_EQ(embedded->GetValue(ui::Window::TitleProperty), QStringLiteral("Wall"));
    // The compiled form is addressed by a path with separators, the embedded one above by a dotted
    // resource name.
    std::unique_ptr<ui::Window> compiled =
        CDllWpfResourceLoader(QString::fromLatin1(kTestModule), QStringLiteral("Views\\Wall.xaml")).Load();
    ASSERT_TRUE(compiled);
    // Only the joints around the component part are backslashes; the slash inside the given path
    // stays as it is.
    EXPECT_EQ(CDllWpfResourceLoader::ComponentUri(QStringLiteral("M"), QStringLiteral("A/B.xaml")),
              QStringLiteral("\\M;Component\\A/B.xaml"));
    // Neither successful load may write a debug line.
    EXPECT_TRUE(m_debug.isEmpty()) << m_debug.toStdString();
}

TEST_F(ResourceLoadersTest, AMissingModuleOrResourceGivesNothing) {
    CDllEmbeddedResourceLoader noModule(L"NoSuchModule", L"Views.Wall.xaml");
    EXPECT_FALSE(noModule.Assembly());
    EXPECT_FALSE(noModule.Load());
    EXPECT_TRUE(m_debug.contains(QStringLiteral("NoSuchModule"))) << m_debug.toStdString();

    const std::wstring module = QString::fromLatin1(kTestModule).toStdWString();
    m_debug.clear();
    // An empty resource name gives no window and also no debug line, unlike the unknown name that
    // follows.
    EXPECT_FALSE(CDllEmbeddedResourceLoader(module.c_str(), L"").Load());
    EXPECT_TRUE(m_debug.isEmpty());
    EXPECT_FALSE(CDllEmbeddedResourceLoader(module.c_str(), L"Views.Door.xaml").Load());
    EXPECT_TRUE(m_debug.contains(QStringLiteral("Reading XAML file embedded resource: Views.Door.xaml")));
    // A resource that is no XAML at all.
    m_debug.clear();
    // The resource is found, so the failure comes from parsing and carries a line number, here 1.
    EXPECT_FALSE(CDllEmbeddedResourceLoader(module.c_str(), L"Readme.txt").Load());
    EXPECT_TRUE(m_debug.startsWith(QStringLiteral("Readme.txt(1): "))) << m_debug.toStdString();

    m_debug.clear();
    EXPECT_FALSE(
        CDllWpfResourceLoader(QStringLiteral("NoSuchModule"), QStringLiteral("Views/Wall.xaml")).Load());
    EXPECT_TRUE(
        m_debug.contains(QStringLiteral("Reading XAML file Views/Wall.xaml from Resource NoSuchModule")));
}

TEST_F(ResourceLoadersTest, APathStaysInsideItsRoot) {
    struct Case {
        const char* path;
        bool inside;
    };
    // Both separators are accepted, and so are extra dots within a name. Refused are the empty
    // path, a leading separator, a drive, an empty segment and any dot segment, even "./x.xaml",
    // which would resolve inside the root.
    for (const Case& c : {Case{"Door_5_1.xaml", true}, Case{"Openings\\Door_5_1.xaml", true},
                          Case{"Openings/Door.v2.xaml", true}, Case{"", false}, Case{"..\\x.xaml", false},
                          Case{"a/../../x.xaml", false}, Case{"/etc/x.xaml", false}, Case{"\\x.xaml", false},
                          Case{"C:\\x.xaml", false}, Case{"a//x.xaml", false}, Case{"./x.xaml", false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(XamlPathRules::StaysInsideRoot(QString::fromLatin1(c.path)), c.inside);
    }
    // Both kinds of separator become dots, and the dot of the extension is kept.
    EXPECT_EQ(XamlPathRules::ResourceNameOf(QStringLiteral("Masks/Sub\\Door.xaml")),
              QStringLiteral("Masks.Sub.Door.xaml"));
    // Here the separators become underscores, so the result is a single name without folders.
    EXPECT_EQ(XamlPathRules::FileNamePart(QStringLiteral("In/Out\\Door")), QStringLiteral("In_Out_Door"));
}

} // namespace
