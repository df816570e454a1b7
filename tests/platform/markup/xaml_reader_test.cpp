#include "platform/markup/markup_extension_registry.h"
#include "platform/markup/xaml_loader.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_reader.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/binding.h"
#include "platform/ui/border.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/group_box.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/text_block.h"
#include "platform/ui/text_box.h"
#include "platform/ui/window.h"
#include "tests/fixture/test_fixture.h"

#include <QElapsedTimer>

namespace {

using markup::XamlReader;

// A control of the framework's own namespace, counting its live instances so that a failed load can be seen
// to delete what it made.
class TestBadge : public QWidget, public ui::FrameworkElement {
    Q_OBJECT
public:
    enum class Shape { Round, Square };
    Q_ENUM(Shape)
    static const ui::Property<QString> CaptionProperty;
    static const ui::Property<QColor> BackgroundProperty;
    static inline int live = 0;
    TestBadge() : FrameworkElement(this) { ++live; }
    ~TestBadge() override { --live; }
};
const ui::Property<QString> TestBadge::CaptionProperty{"Caption", &TestBadge::staticMetaObject, QString()};
const ui::Property<QColor> TestBadge::BackgroundProperty{"Background", &TestBadge::staticMetaObject,
                                                         QColor()};

class TestUpperConverter : public QObject, public ui::IValueConverter {
    Q_OBJECT
public:
    QVariant Convert(const QVariant& value, QMetaType, const QVariant&, const QLocale&) const override {
        return value.toString().toUpper();
    }
};

// A compiled class that loads its own XAML into itself.
class TestDialog : public ui::Window {
    Q_OBJECT
public:
    markup::XamlNameTable InitializeComponent(const QByteArray& xaml) {
        return XamlReader::LoadInto(*this, xaml);
    }
};

const QByteArray Namespaces = "xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\" "
                              "xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\" "
                              "xmlns:k=\"http://schemas.formloom.org/controls\" "
                              "xmlns:t=\"clr-namespace:ReaderTests;assembly=tests\"";

QByteArray Xaml(const char* text) {
    return QByteArray(text).replace("NS", Namespaces);
}

class XamlReaderTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
        runtime::TypeRegistry::Register<TestBadge>(QStringLiteral("KorvaneWpfControls"),
                                                   QStringLiteral("TestBadge"));
        runtime::TypeRegistry::Register<TestUpperConverter>(QStringLiteral("ReaderTests"),
                                                            QStringLiteral("TestUpperConverter"));
        runtime::TypeRegistry::Register<TestDialog>(QStringLiteral("ReaderTests"),
                                                    QStringLiteral("TestDialog"));
    }

    template <class T = QObject>
    std::unique_ptr<T> Load(const char* text, markup::XamlNameTable* names = nullptr) {
        QObject* o = XamlReader::Load(Xaml(text), {}, names);
        EXPECT_TRUE(qobject_cast<T*>(o)) << "root is " << (o ? o->metaObject()->className() : "null");
        return std::unique_ptr<T>(qobject_cast<T*>(o));
    }
};

struct BadInput {
    const char* what;
    QByteArray xaml;
    qint64 line;
    const char* message;
};

TEST_F(XamlReaderTest, BadInputThrowsWithPositionAndLeavesNothing) {
    QByteArray deep = Xaml("<Grid NS>");
    for (int i = 0; i < 100000; ++i)
        deep += "<Grid>";
    const std::vector<BadInput> cases{
        {"malformed", Xaml("<Window NS>\n<Grid>\n<k:TestBadge/>\n</Window>"), 4, "mismatch"},
        {"unknown type", Xaml("<Window NS>\n<Grid><k:TestBadge/>\n<Gadget/></Grid></Window>"), 3, "Gadget"},
        {"unknown property",
         Xaml("<Window NS>\n<StackPanel><k:TestBadge/>\n<Button Frobnicate=\"1\"/>\n</StackPanel></Window>"),
         3, "Frobnicate"},
        {"unknown attached owner", Xaml("<Window NS>\n<Button Nowhere.Row=\"1\"/></Window>"), 2, "Nowhere"},
        {"document type", Xaml("<!DOCTYPE Window [<!ENTITY big \"aaaaaaaa\">]>\n<Window NS>&big;</Window>"),
         1, "Document type"},
        {"bad value", Xaml("<Window NS>\n<k:TestBadge/><Button Width=\"wide\"/></Window>"), 2, "wide"},
        {"unknown extension", Xaml("<Window NS>\n<Button Width=\"{Frob 1}\"/></Window>"), 2, "Frob"},
        {"open extension", Xaml("<Window NS>\n<Button Tag=\"{Binding Path=A\"/></Window>"), 2, "Expected"},
        {"missing resource",
         Xaml("<Window NS>\n<k:TestBadge Background=\"{StaticResource nothing}\"/></Window>"), 2, "nothing"},
        {"text in a panel", Xaml("<Window NS>\n<StackPanel><k:TestBadge/>\nloose text</StackPanel></Window>"),
         3, ""},
        {"unknown namespace", "<Window xmlns=\"urn:nowhere\"/>", 1, "urn:nowhere"},
        {"two contents", Xaml("<Window NS>\n<k:TestBadge/>\n<k:TestBadge/></Window>"), 3, "one content"},
        {"duplicate name",
         Xaml("<StackPanel NS>\n<k:TestBadge x:Name=\"a\"/>\n<k:TestBadge Name=\"a\"/></StackPanel>"), 3,
         "twice"},
        {"deep", deep, 1, "nested"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.what);
        QElapsedTimer timer;
        timer.start();
        try {
            std::unique_ptr<QObject> o(XamlReader::Load(c.xaml));
            ADD_FAILURE() << "no exception";
        } catch (const markup::XamlParseException& e) {
            EXPECT_EQ(e.Line(), c.line) << e.what();
            EXPECT_GT(e.Column(), 0) << e.what();
            EXPECT_TRUE(e.Reason().contains(QLatin1String(c.message))) << e.what();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("line %1").arg(c.line))) << e.what();
        }
        EXPECT_LT(timer.elapsed(), 2000);
        EXPECT_EQ(TestBadge::live, 0);
    }
}

TEST_F(XamlReaderTest, AttributesPropertyElementsAndAttachedProperties) {
    markup::XamlNameTable names;
    auto grid = Load<ui::Grid>(R"(<Grid NS Width="200" Margin="1,2,3,4" Name="root">
        <Grid.RowDefinitions><RowDefinition Height="Auto"/><RowDefinition Height="2*"/></Grid.RowDefinitions>
        <Grid.ColumnDefinitions><ColumnDefinition Width="120"/></Grid.ColumnDefinitions>
        <TextBlock x:Name="label" Grid.Row="1" Grid.Column="0" accessibleName="from Qt" HorizontalAlignment="Right">
          <TextBlock.Text>Hello,   world</TextBlock.Text>
        </TextBlock>
        <Button x:Name="ok" Grid.Row="1">OK</Button>
      </Grid>)",
                               &names);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetValue(ui::FrameworkElement::WidthProperty), 200.0);
    EXPECT_EQ(grid->GetValue(ui::FrameworkElement::MarginProperty), ui::Thickness(1, 2, 3, 4));
    ASSERT_EQ(grid->RowDefinitions().size(), 2u);
    EXPECT_EQ(grid->RowDefinitions()[0]->GetValue(ui::RowDefinition::HeightProperty), ui::GridLength::Auto());
    EXPECT_EQ(grid->RowDefinitions()[1]->GetValue(ui::RowDefinition::HeightProperty),
              ui::GridLength::Stars(2));
    EXPECT_EQ(grid->ColumnDefinitions().size(), 1u);
    ASSERT_EQ(names.size(), 3);
    auto* label = qobject_cast<ui::TextBlock*>(names.value(QStringLiteral("label")));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->Text(), QStringLiteral("Hello, world"));
    EXPECT_EQ(ui::Grid::GetRow(*label), 1);
    EXPECT_EQ(label->accessibleName(), QStringLiteral("from Qt"));
    EXPECT_EQ(label->GetValue(ui::FrameworkElement::HorizontalAlignmentProperty),
              ui::HorizontalAlignment::Right);
    EXPECT_EQ(grid->FindName(u"ok"), ui::FrameworkElement::From(names.value(QStringLiteral("ok"))));
    auto* ok = qobject_cast<ui::Button*>(names.value(QStringLiteral("ok")));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->GetValue(ui::ButtonBase::ContentProperty).toString(), QStringLiteral("OK"));
    EXPECT_EQ(ok->parentWidget(), grid.get());
}

TEST_F(XamlReaderTest, ExtensionsInBothSyntaxes) {
    markup::XamlNameTable names;
    auto panel = Load<ui::StackPanel>(R"(<StackPanel NS>
        <StackPanel.Resources><t:TestUpperConverter x:Key="upper"/></StackPanel.Resources>
        <TextBox x:Name="a" Text="{Binding Path=Title, Mode=TwoWay, UpdateSourceTrigger=PropertyChanged, Converter={StaticResource upper}, StringFormat={}{0:F2}}"/>
        <TextBlock x:Name="b"><TextBlock.Text><Binding Path="Title" Mode="OneWay" Converter="{StaticResource upper}"/></TextBlock.Text></TextBlock>
        <TextBlock x:Name="c"><TextBlock.Text>
          <MultiBinding StringFormat="{}{0} {1}">
            <Binding Path="A"/>
            <Binding Path="B" RelativeSource="{RelativeSource Mode=FindAncestor, AncestorType={x:Type StackPanel}, AncestorLevel=2}"/>
          </MultiBinding>
        </TextBlock.Text></TextBlock>
        <k:TestBadge x:Name="shape" Tag="{x:Static k:TestBadge.Square}"/>
        <k:TestBadge x:Name="type" Tag="{x:Type Button}" Caption="{}{literal}"/>
        <k:TestBadge x:Name="none" Tag="{x:Null}" Caption="{Binding ElementName=a, Path='Text, really'}"/>
      </StackPanel>)",
                                      &names);
    ASSERT_TRUE(panel);
    auto binding = [&](const char* name, const ui::DependencyProperty& p) -> const ui::BindingBase* {
        auto* d = dynamic_cast<ui::DependencyObject*>(names.value(QString::fromLatin1(name)));
        auto* e = d ? ui::BindingOperations::GetBindingExpression(*d, p) : nullptr;
        return e ? &e->ParentBinding() : nullptr;
    };
    auto* a = dynamic_cast<const ui::Binding*>(binding("a", ui::TextBox::TextProperty));
    auto* b = dynamic_cast<const ui::Binding*>(binding("b", ui::TextBlock::TextProperty));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->path, QStringLiteral("Title"));
    EXPECT_EQ(a->mode, ui::BindingMode::TwoWay);
    EXPECT_EQ(a->updateSourceTrigger, ui::UpdateSourceTrigger::PropertyChanged);
    EXPECT_EQ(a->stringFormat, QStringLiteral("{0:F2}"));
    ASSERT_TRUE(a->converter);
    EXPECT_EQ(a->converter, b->converter) << "one converter resource, shared";
    EXPECT_EQ(a->converter->Convert(QStringLiteral("x"), {}, {}, QLocale::c()).toString(),
              QStringLiteral("X"));
    EXPECT_EQ(b->mode, ui::BindingMode::OneWay);

    auto* c = dynamic_cast<const ui::MultiBinding*>(binding("c", ui::TextBlock::TextProperty));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->stringFormat, QStringLiteral("{0} {1}"));
    ASSERT_EQ(c->bindings.size(), 2u);
    EXPECT_EQ(c->bindings[1]->relativeSource.mode, ui::RelativeSourceMode::FindAncestor);
    EXPECT_EQ(c->bindings[1]->relativeSource.ancestorType, &ui::StackPanel::staticMetaObject);
    EXPECT_EQ(c->bindings[1]->relativeSource.ancestorLevel, 2);

    auto* shape = ui::FrameworkElement::From(names.value(QStringLiteral("shape")));
    EXPECT_EQ(shape->GetValue(ui::FrameworkElement::TagProperty).value<TestBadge::Shape>(),
              TestBadge::Shape::Square);
    auto* type = ui::FrameworkElement::From(names.value(QStringLiteral("type")));
    EXPECT_EQ(type->GetValue(ui::FrameworkElement::TagProperty).value<const QMetaObject*>(),
              &ui::Button::staticMetaObject);
    EXPECT_EQ(type->GetValue(TestBadge::CaptionProperty), QStringLiteral("{literal}"));
    auto* none = ui::FrameworkElement::From(names.value(QStringLiteral("none")));
    EXPECT_TRUE(none->HasLocalValue(ui::FrameworkElement::TagProperty));
    auto* quoted = dynamic_cast<const ui::Binding*>(binding("none", TestBadge::CaptionProperty));
    ASSERT_TRUE(quoted);
    EXPECT_EQ(quoted->path, QStringLiteral("Text, really"));
    EXPECT_EQ(quoted->elementName, QStringLiteral("a"));
}

// Stands for the localisation extension another room adds: {Localize Id=5} and <Localize Id="5"/>.
class TestLocalizeExtension : public markup::MarkupExtension {
public:
    bool SetMember(const QString& name, const QVariant& value) override {
        if (name != u"Id")
            return false;
        m_id = value.toString();
        return true;
    }
    QVariant ProvideValue(const markup::MarkupContext&) override {
        return QStringLiteral("Text %1").arg(m_id);
    }

private:
    QString m_id;
};

TEST_F(XamlReaderTest, RegisteredExtensionsWorkAsAttributesAndAsContent) {
    markup::MarkupExtensionRegistry::Register(QStringLiteral("TestLocalizeExtension"),
                                              [] { return std::make_unique<TestLocalizeExtension>(); });
    markup::XamlNameTable names;
    auto panel = Load<ui::StackPanel>(R"(<StackPanel NS>
        <Button x:Name="ok"><k:TestLocalize Id="5"/></Button>
        <GroupBox x:Name="group" Header="{TestLocalizeExtension Id=6}"/>
      </StackPanel>)",
                                      &names);
    markup::MarkupExtensionRegistry::Unregister(QStringLiteral("TestLocalize"));
    ASSERT_TRUE(panel);
    auto* ok = ui::FrameworkElement::From(names.value(QStringLiteral("ok")));
    EXPECT_EQ(ok->GetValue(ui::ButtonBase::ContentProperty).toString(), QStringLiteral("Text 5"));
    auto* group = ui::FrameworkElement::From(names.value(QStringLiteral("group")));
    EXPECT_EQ(group->GetValue(ui::GroupBox::HeaderProperty), QStringLiteral("Text 6"));
    try {
        delete XamlReader::Load(Xaml("<Button NS Content=\"{TestLocalize Id=1}\"/>"));
        ADD_FAILURE() << "an unregistered extension was accepted";
    } catch (const markup::XamlParseException& e) {
        EXPECT_TRUE(e.Reason().contains(QLatin1String("TestLocalize"))) << e.what();
    }
}

TEST_F(XamlReaderTest, StaticResourcesResolveUpTheTreeAndThroughDictionaries) {
    ui::ApplicationResources().Insert(QStringLiteral("appColor"), QColor(Qt::blue));
    markup::XamlLoadContext context;
    context.resolveSource = [](const QString& source) -> std::optional<QByteArray> {
        if (source != u"colors.xaml")
            return std::nullopt;
        return Xaml("<ResourceDictionary NS><Color x:Key=\"merged\">#FF112233</Color></ResourceDictionary>");
    };
    markup::XamlNameTable names;
    std::unique_ptr<QObject> window(XamlReader::Load(Xaml(R"(<Window NS>
        <Window.Resources>
          <ResourceDictionary>
            <ResourceDictionary.MergedDictionaries><ResourceDictionary Source="colors.xaml"/></ResourceDictionary.MergedDictionaries>
            <Color x:Key="accent">Red</Color>
            <SolidColorBrush x:Key="brush" Color="#80FF0000"/>
          </ResourceDictionary>
        </Window.Resources>
        <StackPanel>
          <Grid>
            <Grid.Resources><Color x:Key="accent">Green</Color></Grid.Resources>
            <k:TestBadge x:Name="inner" Background="{StaticResource accent}"/>
          </Grid>
          <k:TestBadge x:Name="outer" Background="{StaticResource ResourceKey=accent}"/>
          <k:TestBadge x:Name="merged" Background="{StaticResource merged}"/>
          <k:TestBadge x:Name="brush" Background="{StaticResource brush}"/>
          <k:TestBadge x:Name="app" Background="{DynamicResource appColor}"/>
          <k:TestBadge x:Name="missing" Background="{DynamicResource notThere}"/>
        </StackPanel>
      </Window>)"),
                                                     context, &names));
    ui::ApplicationResources().Remove(QStringLiteral("appColor"));
    auto color = [&](const char* name) {
        return ui::FrameworkElement::From(names.value(QString::fromLatin1(name)))
            ->GetValue(TestBadge::BackgroundProperty);
    };
    EXPECT_EQ(color("inner"), QColor(0, 0x80, 0)); // XAML's Green
    EXPECT_EQ(color("outer"), QColor(Qt::red));
    EXPECT_EQ(color("merged"), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(color("brush"), QColor(0xFF, 0, 0, 0x80));
    EXPECT_EQ(color("app"), QColor(Qt::blue));
    EXPECT_FALSE(color("missing").isValid());
}

TEST_F(XamlReaderTest, StyleWithBasedOnAndTriggers) {
    markup::XamlNameTable names;
    auto panel = Load<ui::StackPanel>(R"(<StackPanel NS>
        <StackPanel.Resources>
          <Style x:Key="base" TargetType="TextBox">
            <Setter Property="MaxLength" Value="5"/>
            <Setter Property="Width" Value="80"/>
          </Style>
          <Style x:Key="derived" TargetType="{x:Type TextBox}" BasedOn="{StaticResource base}">
            <Setter Property="Width" Value="120"/>
            <Style.Triggers>
              <Trigger Property="IsReadOnly" Value="True"><Setter Property="MaxLength" Value="1"/></Trigger>
              <MultiTrigger>
                <MultiTrigger.Conditions>
                  <Condition Property="IsReadOnly" Value="True"/>
                  <Condition Property="IsEnabled" Value="False"/>
                </MultiTrigger.Conditions>
                <Setter Property="Width" Value="10"/>
              </MultiTrigger>
            </Style.Triggers>
          </Style>
          <Style TargetType="TextBlock"><Setter Property="Grid.Row" Value="3"/></Style>
        </StackPanel.Resources>
        <TextBox x:Name="box" Style="{StaticResource derived}"/>
        <TextBlock x:Name="implicit"/>
      </StackPanel>)",
                                      &names);
    ASSERT_TRUE(panel);
    auto* box = qobject_cast<ui::TextBox*>(names.value(QStringLiteral("box")));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->GetValue(ui::TextBox::MaxLengthProperty), 5);
    EXPECT_EQ(box->GetValue(ui::FrameworkElement::WidthProperty), 120.0);
    box->SetValue(ui::TextBox::IsReadOnlyProperty, true);
    EXPECT_EQ(box->GetValue(ui::TextBox::MaxLengthProperty), 1);
    EXPECT_EQ(box->GetValue(ui::FrameworkElement::WidthProperty), 120.0);
    box->SetValue(ui::FrameworkElement::IsEnabledProperty, false);
    EXPECT_EQ(box->GetValue(ui::FrameworkElement::WidthProperty), 10.0);
    box->SetValue(ui::TextBox::IsReadOnlyProperty, false);
    EXPECT_EQ(box->GetValue(ui::TextBox::MaxLengthProperty), 5);
    EXPECT_EQ(box->GetValue(ui::FrameworkElement::WidthProperty), 120.0);
    auto* implicit = ui::FrameworkElement::From(names.value(QStringLiteral("implicit")));
    EXPECT_EQ(ui::Grid::GetRow(*implicit), 3);
}

TEST_F(XamlReaderTest, ControlTemplateWithNamedPartsAndTemplateBindings) {
    auto badge = Load<TestBadge>(R"(<k:TestBadge NS Caption="hello" Background="Red">
        <k:TestBadge.Template>
          <ControlTemplate TargetType="k:TestBadge">
            <Border Name="PART_Frame" Background="{TemplateBinding Background}">
              <TextBlock Name="PART_Text" Text="{TemplateBinding Caption}"/>
            </Border>
            <ControlTemplate.Triggers>
              <Trigger Property="IsEnabled" Value="False">
                <Setter TargetName="PART_Text" Property="Foreground" Value="#FF808080"/>
              </Trigger>
            </ControlTemplate.Triggers>
          </ControlTemplate>
        </k:TestBadge.Template>
      </k:TestBadge>)");
    ASSERT_TRUE(badge);
    ASSERT_TRUE(badge->ApplyTemplate());
    auto* text = qobject_cast<ui::TextBlock*>(badge->GetTemplateChild(u"PART_Text"));
    auto* frame = qobject_cast<ui::Border*>(badge->GetTemplateChild(u"PART_Frame"));
    ASSERT_TRUE(text && frame);
    EXPECT_TRUE(badge->isAncestorOf(text));
    EXPECT_EQ(text->Text(), QStringLiteral("hello"));
    EXPECT_EQ(frame->GetValue(ui::Border::BackgroundProperty), QColor(Qt::red));
    badge->SetValue(TestBadge::CaptionProperty, QStringLiteral("bye"));
    EXPECT_EQ(text->Text(), QStringLiteral("bye"));
    badge->SetValue(ui::FrameworkElement::IsEnabledProperty, false);
    EXPECT_EQ(text->GetValue(ui::TextBlock::ForegroundProperty), QColor(0x80, 0x80, 0x80));
    badge.reset(); // the template's elements outlive the badge's element part: no dangling listener
    EXPECT_EQ(TestBadge::live, 0);
}

TEST_F(XamlReaderTest, TemplatedParentBindingsReachEveryTemplateElement) {
    // Named and unnamed elements alike, at any depth, and both ways for a two-way binding.
    auto badge = Load<TestBadge>(R"(<k:TestBadge NS Caption="hello">
        <k:TestBadge.Template>
          <ControlTemplate TargetType="k:TestBadge">
            <StackPanel>
              <Border><TextBlock Text="{Binding Caption, RelativeSource={RelativeSource TemplatedParent}}"/></Border>
              <TextBox Name="PART_Box"
                       Text="{Binding Caption, Mode=TwoWay, UpdateSourceTrigger=PropertyChanged,
                                      RelativeSource={RelativeSource TemplatedParent}}"/>
            </StackPanel>
          </ControlTemplate>
        </k:TestBadge.Template>
      </k:TestBadge>)");
    ASSERT_TRUE(badge);
    badge->RaiseLoaded(); // builds the template; its elements load after it
    auto* box = qobject_cast<ui::TextBox*>(badge->GetTemplateChild(u"PART_Box"));
    const QList<ui::TextBlock*> blocks = badge->findChildren<ui::TextBlock*>();
    ASSERT_TRUE(box);
    ASSERT_EQ(blocks.size(), 1);
    EXPECT_EQ(blocks.front()->Text(), QStringLiteral("hello"));
    EXPECT_EQ(box->text(), QStringLiteral("hello"));
    badge->SetValue(TestBadge::CaptionProperty, QStringLiteral("bye"));
    EXPECT_EQ(blocks.front()->Text(), QStringLiteral("bye"));
    box->SetCurrentValue(ui::TextBox::TextProperty, QStringLiteral("typed"));
    EXPECT_EQ(badge->GetValue(TestBadge::CaptionProperty), QStringLiteral("typed"));
}

TEST_F(XamlReaderTest, DataTemplateBuildsIndependentTrees) {
    auto dict = XamlReader::LoadResourceDictionary(Xaml(R"(<ResourceDictionary NS>
        <DataTemplate x:Key="item" DataType="t:Item">
          <StackPanel><TextBlock Name="label" Text="fixed"/><k:TestBadge Name="badge"/></StackPanel>
        </DataTemplate>
      </ResourceDictionary>)"));
    auto tmpl = dict->Find(QStringLiteral("item")).value<std::shared_ptr<const ui::DataTemplate>>();
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->dataType, QStringLiteral("Item"));
    ui::TemplateInstance first = tmpl->Instantiate(nullptr, QStringLiteral("one"));
    ui::TemplateInstance second = tmpl->Instantiate(nullptr, QStringLiteral("two"));
    ASSERT_TRUE(first.root && second.root);
    EXPECT_NE(first.root.get(), second.root.get());
    EXPECT_EQ(TestBadge::live, 2);
    auto* a = qobject_cast<ui::TextBlock*>(first.parts.value(QStringLiteral("label")));
    auto* b = qobject_cast<ui::TextBlock*>(second.parts.value(QStringLiteral("label")));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    a->SetText(QStringLiteral("changed"));
    EXPECT_EQ(b->Text(), QStringLiteral("fixed"));
    EXPECT_EQ(
        ui::FrameworkElement::From(first.root.get())->GetValue(ui::FrameworkElement::DataContextProperty),
        QStringLiteral("one"));
    EXPECT_EQ(
        ui::FrameworkElement::From(second.root.get())->GetValue(ui::FrameworkElement::DataContextProperty),
        QStringLiteral("two"));
    first = {};
    second = {};
    EXPECT_EQ(TestBadge::live, 0);
}

TEST_F(XamlReaderTest, LoadIntoAnInstanceChecksTheRootType) {
    TestDialog dialog;
    const markup::XamlNameTable names =
        dialog.InitializeComponent(Xaml("<Window NS x:Class=\"ReaderTests.TestDialog\" "
                                        "Title=\"Compiled\">\n<k:TestBadge x:Name=\"badge\"/></Window>"));
    EXPECT_EQ(dialog.GetValue(ui::Window::TitleProperty), QStringLiteral("Compiled"));
    ASSERT_TRUE(qobject_cast<TestBadge*>(names.value(QStringLiteral("badge"))));
    EXPECT_TRUE(dialog.isAncestorOf(static_cast<QWidget*>(names.value(QStringLiteral("badge")))));

    TestDialog other;
    try {
        other.InitializeComponent(Xaml("<StackPanel NS>\n<k:TestBadge/></StackPanel>"));
        ADD_FAILURE() << "no exception";
    } catch (const markup::XamlParseException& e) {
        EXPECT_EQ(e.Line(), 1);
        EXPECT_TRUE(e.Reason().contains(QLatin1String("TestDialog"))) << e.what();
    }
    try {
        other.InitializeComponent(
            Xaml("<Window NS>\n<StackPanel><k:TestBadge/><Bogus/></StackPanel></Window>"));
        ADD_FAILURE() << "no exception";
    } catch (const markup::XamlParseException&) {
    }
    EXPECT_EQ(TestBadge::live, 1) << "only the first dialog's badge remains";
}

TEST_F(XamlReaderTest, FileLoadingNamesTheFileAndTryLoadReports) {
    const QString path = TempPath(QStringLiteral("broken.xaml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Xaml("<Window NS>\n<Gadget/></Window>"));
    f.close();
    try {
        delete markup::XamlLoader::LoadFile(path);
        ADD_FAILURE() << "no exception";
    } catch (const markup::XamlParseException& e) {
        EXPECT_TRUE(e.Reason().startsWith(path)) << e.what();
        EXPECT_EQ(e.Line(), 2);
    }
    ExpectWarning(QStringLiteral("broken\\.xaml.*Gadget"));
    EXPECT_EQ(markup::XamlLoader::TryLoadFile(path), nullptr);
    ExpectWarning(QStringLiteral("absent\\.xaml"));
    EXPECT_EQ(markup::XamlLoader::TryLoadResource(QStringLiteral(":/absent.xaml")), nullptr);
}

} // namespace

#include "xaml_reader_test.moc"
