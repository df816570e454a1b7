#include "include/tevkor/language_texts.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/text_block.h"
#include "services/diagnostics/window_debug_menu_flag.h"
#include "services/localization/legacy_identity.h"
#include "services/localization/localize_extension.h"
#include "tests/fixture/test_fixture.h"

#include <memory>

namespace {

using formloom::test::FormloomTest;
using WpfGuiHelpers::LegacyIdentity;
using WpfGuiHelpers::WindowDebugMenuFlag;

constexpr int German = 0;
constexpr int English = 1;

class LocalizationMarkupTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
    }
    void TearDown() override {
        ll_set_language(English);
        WindowDebugMenuFlag::SetReader({});
        LegacyIdentity::SetReader({});
        FormloomTest::TearDown();
    }
};

const QByteArray Panel = R"(<StackPanel xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
    xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml" xmlns:k="http://schemas.formloom.org/controls">
  <Button x:Name="save" Content="{k:Localize 2600095}" ToolTip="{k:ProvideToolTip ToolTipHint=Save}"/>
  <TextBlock x:Name="line" Text="{k:Localize Id=2600099, SelectedLine=2}"/>
  <TextBlock x:Name="whole" Text="{k:LocalizeExtension Id=2600097, IsMultiLine=True}"/>
  <Label x:Name="missing" Content="{k:Localize '2500000 Title'}"/>
</StackPanel>)";

struct Loaded {
    std::unique_ptr<QObject> root;
    markup::XamlNameTable names;
    QString Text(const char* name) const {
        QObject* object = names.value(QString::fromLatin1(name));
        if (auto* block = dynamic_cast<ui::TextBlock*>(object))
            return block->Text();
        if (auto* button = dynamic_cast<ui::Button*>(object))
            return button->GetValue(ui::Button::ContentProperty).toString();
        if (auto* label = dynamic_cast<ui::Label*>(object))
            return label->GetValue(ui::Label::ContentProperty).toString();
        return {};
    }
};

Loaded Load(const QByteArray& xaml) {
    Loaded loaded;
    loaded.root.reset(markup::XamlReader::Load(xaml, {}, &loaded.names));
    return loaded;
}

TEST_F(LocalizationMarkupTest, XamlTextsInBothLanguages) {
    struct Case {
        int language;
        const char* save;
        const char* line;
    } cases[] = {
        {English, "Save _as", "The layer that new elements go to"},
        {German, "Speichern _unter", "Der Layer, auf den neue Elemente kommen"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ll_set_language(c.language));
        const Loaded loaded = Load(Panel);
        ASSERT_TRUE(loaded.root);
        EXPECT_EQ(loaded.Text("save"), QString::fromUtf8(c.save));
        EXPECT_EQ(loaded.Text("line"), QString::fromUtf8(c.line));
        EXPECT_EQ(loaded.Text("whole"), "OK");        // the leading line of digits is dropped
        EXPECT_EQ(loaded.Text("missing"), "[Title]"); // a textless id shows its hint
        // The debug flag is off: the button gets no tool tip at all.
        auto* save = dynamic_cast<ui::Button*>(loaded.names.value("save"));
        EXPECT_FALSE(save->GetValue(ui::FrameworkElement::ToolTipProperty).isValid());
    }
}

TEST_F(LocalizationMarkupTest, DebugToolTipNamesTypeAndLegacyIdentity) {
    WindowDebugMenuFlag::SetReader([] { return 1; });
    LegacyIdentity::SetReader([](const ui::DependencyObject&) { return std::pair{12, 3}; });
    const Loaded loaded = Load(Panel);
    auto* save = dynamic_cast<ui::Button*>(loaded.names.value("save"));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->GetValue(ui::FrameworkElement::ToolTipProperty).toString(), "Button 12/3 (Save)");
}

TEST_F(LocalizationMarkupTest, NonNumericIdFailsWithThePosition) {
    const QByteArray xaml = R"(<TextBlock xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
    xmlns:k="http://schemas.formloom.org/controls"
    Text="{k:Localize Id=12a}"/>)";
    try {
        Load(xaml);
        FAIL() << "a non-numeric id must not load";
    } catch (const markup::XamlParseException& e) {
        EXPECT_GT(e.Line(), 0);
        EXPECT_TRUE(e.Reason().contains("12a")) << e.what();
    }
}

TEST_F(LocalizationMarkupTest, ContentPresenterRecognisesTheAccessKey) {
    const std::unique_ptr<ui::Label> presenter =
        WpfGuiHelpers::LocalizeExtension(QStringLiteral("2600095")).ProvideContentPresenter();
    EXPECT_EQ(presenter->GetValue(ui::Label::ContentProperty).toString(), "Save _as");
    EXPECT_EQ(presenter->text(), "Save &as"); // Qt's form of the access key
}

} // namespace
