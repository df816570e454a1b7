/*
 * Markup is loaded into objects, saved as XAML and compared as text, then loaded again and
 * compared by value. A sample window and a small test control supply the properties, attached
 * values, style and names that make this trip. The fixture registers the types before a test body
 * loads anything, and it makes German the default locale so that a number formatted by locale
 * shows up as a failure. Further tests take bindings, automation ids, escaping and single value
 * converters on their own.
 */
#include "platform/markup/type_converters.h"
#include "platform/markup/xaml_reader.h"
#include "platform/markup/xaml_writer.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/automation_id.h"
#include "platform/ui/binding.h"
#include "platform/ui/grid.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/text_box.h"
#include "platform/ui/window.h"
#include "tests/fixture/test_fixture.h"

#include <QBrush>
#include <QColor>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>

namespace {

using markup::XamlReader;
using markup::XamlWriter;

// One of the framework's own controls: written in the default namespace.
class TestWriterBadge : public QWidget, public ui::FrameworkElement {
    Q_OBJECT
public:
    // Round is 0 and Square is 1, so the numeric text "1" in the converter test reads as Square.
    enum class Shape { Round, Square };
    // Puts the enumerator names in the meta-object, where Qt can look them up; the tests expect
    // the name "Square" in markup, not its number.
    Q_ENUM(Shape)
    static const ui::Property<QString> CaptionProperty;
    static const ui::Property<double> RatioProperty;
    static const ui::Property<Shape> ShapeProperty;
    // QWidget is the first base, as moc requires, so it is already constructed when
    // FrameworkElement receives the pointer.
    TestWriterBadge() : FrameworkElement(this) {}
};
// The last argument of each definition is the default: empty text, 0.0 and Round. The sample
// window sets other values for all three, so an attribute lost on the way fails the value checks
// instead of passing as a default.
const ui::Property<QString> TestWriterBadge::CaptionProperty{"Caption", &TestWriterBadge::staticMetaObject,
                                                             QString()};
const ui::Property<double> TestWriterBadge::RatioProperty{"Ratio", &TestWriterBadge::staticMetaObject, 0.0};
const ui::Property<TestWriterBadge::Shape> TestWriterBadge::ShapeProperty{
    "Shape", &TestWriterBadge::staticMetaObject, Shape::Round};

// The presentation namespace is the default here and the controls have the prefix k, the reverse
// of what the writer produces. Several values are chosen to be fragile: "Auto" as a height, a line
// break given as &#10;, doubled spaces, and a caption whose leading {} marks the following brace
// as plain text, not as a markup extension.
const char* const Window = R"(<Window xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
    xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml" xmlns:k="http://schemas.formloom.org/controls"
    Title="Round &quot;trip&quot; &amp; back" Width="320.5" Height="Auto">
  <Grid Name="root">
    <Grid.RowDefinitions><RowDefinition Height="Auto"/><RowDefinition Height="2*"/></Grid.RowDefinitions>
    <Grid.ColumnDefinitions><ColumnDefinition Width="120"/><ColumnDefinition/></Grid.ColumnDefinitions>
    <Label Grid.Row="0">Say "hi" &lt;now&gt;</Label>
    <TextBox Name="name" Grid.Column="1" Text="  two  spaces&#10;second line" Margin="1,2,3,4"/>
    <Button Grid.Row="1" Name="ok" IsEnabled="False">
      <Button.Style>
        <Style TargetType="Button">
          <Setter Property="Width" Value="90"/>
          <Style.Triggers><Trigger Property="IsEnabled" Value="False"><Setter Property="Height" Value="12"/></Trigger></Style.Triggers>
        </Style>
      </Button.Style>
      OK
    </Button>
    <k:TestWriterBadge Grid.Row="1" Grid.Column="1" Caption="{}{braced}" Ratio="0.1" Shape="Square" ToolTip="tip"/>
  </Grid>
</Window>)";

// The tests that load markup share this fixture, since loading needs registered types. The default
// locale it changes is process-wide, so SetUp and TearDown must stay a pair.
class XamlWriterTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
        // Must run before a test loads markup with the badge. SetUp runs once for each test, so
        // the same type is registered again whenever several of these tests share a process.
        runtime::TypeRegistry::Register<TestWriterBadge>(QStringLiteral("KorvaneWpfControls"),
                                                         QStringLiteral("TestWriterBadge"));
        // In German 320.5 would be formatted as 320,5, and a comma is also what separates the four
        // parts of a thickness.
        QLocale::setDefault(QLocale(QLocale::German)); // numbers must stay invariant
    }
    // Sets the C locale, not whatever default was in force before SetUp, so later tests in the
    // process start from invariant formatting.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        FormloomTest::TearDown();
    }
};

// Checks the layout of the text itself, which a round trip can't do: reader and writer could agree
// on another layout and still give equal values.
TEST_F(XamlWriterTest, OneElementOnALineWithPrefixedStandardElements) {
    std::unique_ptr<QObject> window(XamlReader::Load(QByteArray(Window)));
    const QString xaml = XamlWriter::Save(window.get());
    const QStringList lines = xaml.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Matches a "<" that opens an element, leaving out end tags, comments, declarations and
    // processing instructions. The label's line counts as one, because its "</av:Label>" is
    // skipped and its inner "<" is written as &lt;.
    static const QRegularExpression startTag(QStringLiteral("<(?![/!?])"));
    for (const QString& line : lines) {
        // Text content beside property elements stands on a line of its own.
        EXPECT_TRUE(line.trimmed().startsWith(QLatin1Char('<')) || line.trimmed() == u"OK")
            << line.toStdString();
        EXPECT_LE(line.count(startTag), 1) << line.toStdString();
    }
    // Stops the test here if nothing was written, since lines[0] below needs at least one entry.
    ASSERT_FALSE(lines.isEmpty());
    // The controls namespace becomes the default and the presentation namespace gets the prefix
    // av, so standard elements are prefixed and the badge is not.
    EXPECT_TRUE(lines[0].startsWith(
        QStringLiteral("<av:Window xmlns=\"http://schemas.formloom.org/controls\" "
                       "xmlns:av=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"")))
        << lines[0].toStdString();
    EXPECT_TRUE(xaml.contains(QStringLiteral("Title=\"Round &quot;trip&quot; &amp; back\"")))
        << xaml.toStdString();
    // The height is held as NaN but has to come out as "Auto"; the fraction keeps its point
    // despite the German default.
    EXPECT_TRUE(xaml.contains(QStringLiteral("Width=\"320.5\" Height=\"Auto\""))) << xaml.toStdString();
    // Row 0 is written because the markup set it, and the attached property carries the prefix
    // too. Quotes stay as they are in element text, unlike in the title attribute above.
    EXPECT_TRUE(
        xaml.contains(QStringLiteral("<av:Label av:Grid.Row=\"0\">Say \"hi\" &lt;now&gt;</av:Label>")))
        << xaml.toStdString();
    EXPECT_TRUE(xaml.contains(QStringLiteral("Text=\"  two  spaces&#10;second line\"")))
        << xaml.toStdString();
    // Indentation is two spaces a level: Window 0, Grid 2, Button 4, and so 6 for the button's
    // property element.
    EXPECT_TRUE(xaml.contains(QStringLiteral("\n      <av:Button.Style>\n"))) << xaml.toStdString();
    EXPECT_TRUE(xaml.contains(QStringLiteral("\n    <TestWriterBadge ")));
    // The source has ToolTip after Shape, yet Shape is expected last here, so attribute order is
    // the writer's and not that of the source.
    EXPECT_TRUE(xaml.contains(QStringLiteral(" Caption=\"{}{braced}\" Ratio=\"0.1\" Shape=\"Square\" />")))
        << xaml.toStdString();
}

// Needs neither registered types nor the fixture's locale, so it is a plain TEST.
TEST(XamlWriterEscapes, TextEscapesMarkupAndAttributesAlsoQuotesAndWhiteSpace) {
    // An XML parser turns a literal line break or tab inside an attribute into a space, so
    // attributes need character references such as &#10; where text doesn't. The apostrophe stays
    // in both forms, because attributes are delimited by double quotes, and the non-ASCII letter
    // is not turned into a reference.
    const struct {
        QString text;
        QString inText;
        QString inAttribute;
    } cases[] = {
        {"a<b>&c", "a&lt;b&gt;&amp;c", "a&lt;b&gt;&amp;c"},
        {"say \"hi\"", "say \"hi\"", "say &quot;hi&quot;"},
        {"1\n2\r3\t4", "1\n2\r3\t4", "1&#10;2&#13;3&#9;4"},
        {QString::fromUtf8("\xC3\xBC '"), QString::fromUtf8("\xC3\xBC '"), QString::fromUtf8("\xC3\xBC '")},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XamlWriter::EscapeText(c.text), c.inText) << c.text.toStdString();
        EXPECT_EQ(XamlWriter::EscapeAttribute(c.text), c.inAttribute) << c.text.toStdString();
    }
}

TEST_F(XamlWriterTest, ReaderReadsTheWrittenWindowBackToTheSameValues) {
    std::unique_ptr<QObject> first(XamlReader::Load(QByteArray(Window)));
    const QString written = XamlWriter::Save(first.get());
    // Filled by the second load, so the lookups below reach objects of the tree that was read
    // back, not of the first one.
    markup::XamlNameTable names;
    std::unique_ptr<QObject> second(XamlReader::Load(written, {}, &names));
    ASSERT_TRUE(second);
    // Equal text alone isn't enough: a value dropped by the first save would be missing from both
    // texts. The checks on single values below close that gap.
    EXPECT_EQ(XamlWriter::Save(second.get()), written);

    auto* window = qobject_cast<ui::Window*>(second.get());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetValue(ui::Window::TitleProperty), QStringLiteral("Round \"trip\" & back"));
    // NaN compares unequal to itself, so an EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(window->GetValue(ui::FrameworkElement::HeightProperty)));
    // The NaN alone doesn't show where it came from; this shows that "Auto" was set on the window
    // itself.
    EXPECT_TRUE(window->HasLocalValue(ui::FrameworkElement::HeightProperty));
    auto* box = qobject_cast<ui::TextBox*>(names.value(QStringLiteral("name")));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Text(), QStringLiteral("  two  spaces\nsecond line"));
    EXPECT_EQ(box->GetValue(ui::FrameworkElement::MarginProperty), ui::Thickness(1, 2, 3, 4));
    auto* grid = qobject_cast<ui::Grid*>(names.value(QStringLiteral("root")));
    ASSERT_TRUE(grid);
    // An assertion, not an expectation, because the next check indexes the second row.
    ASSERT_EQ(grid->RowDefinitions().size(), 2u);
    EXPECT_EQ(grid->RowDefinitions()[1]->GetValue(ui::RowDefinition::HeightProperty),
              ui::GridLength::Stars(2));
    auto* ok = ui::FrameworkElement::From(names.value(QStringLiteral("ok")));
    ASSERT_TRUE(ok);
    // The button has no Width attribute; 90 comes from the setter of its style, so the style was
    // read back and applied.
    EXPECT_EQ(ok->GetValue(ui::FrameworkElement::WidthProperty), 90.0);
    // IsEnabled is "False" on the button, which meets the trigger's condition, and its setter then
    // gives 12.
    EXPECT_EQ(ok->GetValue(ui::FrameworkElement::HeightProperty), 12.0) << "the style's trigger came back";
    // The badge has no Name and can't be looked up in the table, so it is found by type among the
    // grid's descendants.
    const TestWriterBadge* badge = grid->findChild<TestWriterBadge*>();
    ASSERT_TRUE(badge);
    // The leading {} is only an escape and is not part of the value.
    EXPECT_EQ(badge->GetValue(TestWriterBadge::CaptionProperty), QStringLiteral("{braced}"));
    // Exact comparison is intended: "0.1" has to read back as the very double that the literal
    // gives.
    EXPECT_EQ(badge->GetValue(TestWriterBadge::RatioProperty), 0.1);
    EXPECT_EQ(badge->GetValue(TestWriterBadge::ShapeProperty), TestWriterBadge::Shape::Square);
    EXPECT_EQ(ui::Grid::GetColumn(*badge), 1);
}

// A bound property must be saved as its binding, not as the value it has at that moment. The text
// is checked first, then the binding object made from it.
TEST_F(XamlWriterTest, BindingsAreWrittenAsExtensionsAndReadBack) {
    const char* xaml = R"(<TextBox xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
        Text="{Binding Path=UserName, Mode=TwoWay, UpdateSourceTrigger=PropertyChanged}"/>)";
    std::unique_ptr<QObject> box(XamlReader::Load(QByteArray(xaml)));
    const QString written = XamlWriter::Save(box.get());
    EXPECT_TRUE(written.contains(
        QStringLiteral("Text=\"{Binding Path=UserName, Mode=TwoWay, UpdateSourceTrigger=PropertyChanged}\"")))
        << written.toStdString();
    std::unique_ptr<QObject> again(XamlReader::Load(written));
    // Asks for the expression on the property instead of its value, which would not show whether a
    // binding is attached.
    auto* e = ui::BindingOperations::GetBindingExpression(*ui::FrameworkElement::From(again.get()),
                                                          ui::TextBox::TextProperty);
    ASSERT_TRUE(e);
    // The pointer form of dynamic_cast gives null for another kind of binding, which the assertion
    // below reports.
    auto* b = dynamic_cast<const ui::Binding*>(&e->ParentBinding());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->path, QStringLiteral("UserName"));
    EXPECT_EQ(b->mode, ui::BindingMode::TwoWay);
}

// Test and automation tools find the controls of a window read back from its XAML by the ids they had.
TEST_F(XamlWriterTest, AutomationIdsAreWrittenWhereSetAndReadBack) {
    const char* xaml = R"(<Canvas xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation">
  <Button Name="ok">OK</Button>
  <Button Name="plain">Plain</Button>
  <Button Name="cleared">Cleared</Button>
</Canvas>)";
    // Three cases are set up through this table: "ok" gets an id, "plain" never has one, and
    // "cleared" gets one that is taken away again.
    markup::XamlNameTable names;
    std::unique_ptr<QObject> first(XamlReader::Load(QByteArray(xaml), {}, &names));
    ASSERT_TRUE(first);
    // Holds quotes, an ampersand and angle brackets, so the id also has to pass through attribute
    // escaping and back.
    const QString id = QStringLiteral("Button_1_\"2\"&<3>");
    ui::AutomationId::Set(*names.value(QStringLiteral("ok")), id);
    ui::AutomationId::Set(*names.value(QStringLiteral("cleared")), QStringLiteral("Button_9_9"));
    // Setting an empty id removes the earlier one; the saved text must not mention it, not even as
    // an empty attribute.
    ui::AutomationId::Set(*names.value(QStringLiteral("cleared")), QString());
    EXPECT_EQ(ui::AutomationId::Of(*names.value(QStringLiteral("cleared"))), QString());

    const QString written = XamlWriter::Save(first.get());
    // The attribute's full name contains "AutomationId" once, so a count of 1 means that only one
    // button has it.
    EXPECT_EQ(written.count(QStringLiteral("AutomationId")), 1) << written.toStdString();
    EXPECT_TRUE(written.contains(
        QStringLiteral("<av:Button Name=\"ok\" "
                       "av:AutomationProperties.AutomationId=\"Button_1_&quot;2&quot;&amp;&lt;3&gt;\"")))
        << written.toStdString();

    // A fresh table, so that no lookup below can return an object of the first tree.
    markup::XamlNameTable again;
    std::unique_ptr<QObject> second(XamlReader::Load(written, {}, &again));
    ASSERT_TRUE(second);
    EXPECT_EQ(ui::AutomationId::Of(*again.value(QStringLiteral("ok"))), id);
    EXPECT_EQ(ui::AutomationId::Of(*again.value(QStringLiteral("plain"))), QString());
    EXPECT_EQ(ui::AutomationId::Of(*again.value(QStringLiteral("cleared"))), QString());
    EXPECT_EQ(XamlWriter::Save(second.get()), written);
}

// The id is read in every form a hand-written or converted file may give it.
TEST_F(XamlWriterTest, AutomationIdIsReadAsAttributeOrPropertyElementInEitherNamespace) {
    // The attribute is unprefixed under both default namespaces. In the third document the id has
    // spaces around it as element content, and these must be trimmed to give the same id.
    const char* const documents[] = {
        R"(<Button xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
            AutomationProperties.AutomationId="Button_7_1"/>)",
        R"(<TestWriterBadge xmlns="http://schemas.formloom.org/controls"
            AutomationProperties.AutomationId="Button_7_1"/>)",
        R"(<Button xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation">
             <AutomationProperties.AutomationId> Button_7_1 </AutomationProperties.AutomationId>
           </Button>)",
    };
    for (const char* document : documents) {
        std::unique_ptr<QObject> object(XamlReader::Load(QByteArray(document)));
        ASSERT_TRUE(object) << document;
        EXPECT_EQ(ui::AutomationId::Of(*object), QStringLiteral("Button_7_1")) << document;
    }
}

// One row of the converter table: `text` is read as `type` and must equal `value`, which is then
// turned back into text.
struct Conversion {
    QMetaType type;
    const char* text;
    QVariant value;
    const char* written; // null: the text itself
};

TEST_F(XamlWriterTest, ConvertersReadAndWriteInvariantText) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rows with a `written` text are those whose input has another canonical form: "-1e-7" gains a
    // two-digit exponent, "Red" becomes hex and the braces of the id are dropped. Colors put alpha
    // first in text, while the QColor constructor takes it last, so #80112233 is QColor(0x11,
    // 0x22, 0x33, 0x80). The sum 0.1 + 0.2 needs all 17 digits to read back unchanged.
    const std::vector<Conversion> cases{
        {QMetaType::fromType<double>(), "1.5", 1.5, nullptr},
        {QMetaType::fromType<double>(), "-1e-7", -1e-7, "-1e-07"},
        {QMetaType::fromType<double>(), "0.30000000000000004", 0.1 + 0.2, nullptr},
        {QMetaType::fromType<int>(), "-42", -42, nullptr},
        {QMetaType::fromType<bool>(), "true", true, "True"},
        {QMetaType::fromType<QColor>(), "Red", QColor(Qt::red), "#FFFF0000"},
        {QMetaType::fromType<QColor>(), "#80112233", QColor(0x11, 0x22, 0x33, 0x80), nullptr},
        {QMetaType::fromType<QBrush>(), "#FF112233", QBrush(QColor(0x11, 0x22, 0x33)), nullptr},
        {QMetaType::fromType<ui::Thickness>(), "1,2,3,4", QVariant::fromValue(ui::Thickness(1, 2, 3, 4)),
         nullptr},
        {QMetaType::fromType<ui::Thickness>(), "5", QVariant::fromValue(ui::Thickness(5)), nullptr},
        {QMetaType::fromType<ui::GridLength>(), "Auto", QVariant::fromValue(ui::GridLength::Auto()), nullptr},
        {QMetaType::fromType<ui::GridLength>(), "2.5*", QVariant::fromValue(ui::GridLength::Stars(2.5)),
         nullptr},
        {QMetaType::fromType<ui::GridLength>(), "120", QVariant::fromValue(ui::GridLength::Pixels(120)),
         nullptr},
        {QMetaType::fromType<QUuid>(), "{6f9619ff-8b86-d011-b42d-00c04fc964ff}",
         QUuid(QStringLiteral("6f9619ff-8b86-d011-b42d-00c04fc964ff")),
         "6f9619ff-8b86-d011-b42d-00c04fc964ff"},
        {QMetaType::fromType<ui::Visibility>(), "Collapsed", QVariant::fromValue(ui::Visibility::Collapsed),
         nullptr},
        {QMetaType::fromType<TestWriterBadge::Shape>(), "1",
         QVariant::fromValue(TestWriterBadge::Shape::Square), "Square"},
    };
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QVariant> read =
            markup::TypeConverters::FromText(c.type, QString::fromLatin1(c.text));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, c.value);
        // The "-" stands in for a missing result, so a failed conversion shows as a mismatch; no
        // row expects that text.
        EXPECT_EQ(markup::TypeConverters::ToText(*read).value_or(QStringLiteral("-")),
                  QString::fromLatin1(c.written ? c.written : c.text));
    }
    // "1,5" would be a number in the default German locale, so refusing it shows that the locale
    // isn't consulted.
    for (const char* bad : {"1,5", "wide", "1.5.2"})
        EXPECT_FALSE(
            markup::TypeConverters::FromText(QMetaType::fromType<double>(), QString::fromLatin1(bad)))
            << bad;
    EXPECT_FALSE(markup::TypeConverters::FromText(QMetaType::fromType<ui::GridLength>(), u"x*"));
    EXPECT_FALSE(markup::TypeConverters::FromText(QMetaType::fromType<ui::Visibility>(), u"Sideways"));
    EXPECT_TRUE(
        std::isnan(markup::TypeConverters::FromText(QMetaType::fromType<double>(), u"Auto")->toDouble()));
    EXPECT_EQ(markup::TypeConverters::ToText(nan), QStringLiteral("NaN"));
    // With the flag set NaN is written as "Auto", the form used for lengths; without it, as above,
    // it stays "NaN".
    EXPECT_EQ(markup::TypeConverters::ToText(nan, true), QStringLiteral("Auto"));
}

} // namespace

#include "xaml_writer_test.moc"
