#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/window.h"
#include "services/diagnostics/perf_count_helper.h"
#include "services/diagnostics/window_debug_menu_adorner.h"
#include "services/diagnostics/window_debug_menu_flag.h"
#include "services/utilities/key_behaviours.h"
#include "tests/fixture/test_fixture.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>
#include <QTest>

namespace {

using formloom::test::FormloomTest;
using formloom::test::WaitFor;
using WpfGuiHelpers::WindowDebugMenuAdorner;

class Pane : public QFrame, public ui::FrameworkElement {
public:
    Pane() : FrameworkElement(this) {}
};

class DebugAdornerTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        WpfGuiHelpers::WindowDebugMenuFlag::SetReader([] { return 1; });
        auto& timing = WpfGuiHelpers::PerfCountHelper::instance();
        timing.Start(WindowDebugMenuAdorner::WholeDialogTimeSection);
        timing.Stop(WindowDebugMenuAdorner::WholeDialogTimeSection);
    }
    void TearDown() override {
        WindowDebugMenuAdorner::SetMaskFinder({});
        WpfGuiHelpers::PerfCountHelper::instance().ResetAll();
        WpfGuiHelpers::WindowDebugMenuFlag::SetReader({});
        FormloomTest::TearDown();
    }
};

TEST_F(DebugAdornerTest, OneMarkerUpdatedOnlyWhenVisible) {
    ui::Window window;
    auto* pane = new Pane;
    window.SetContent(pane);
    window.resize(300, 200);
    WindowDebugMenuAdorner::SetMaskFinder([&window](ui::FrameworkElement&) {
        return WindowDebugMenuAdorner::ContainerMask{&window, 12, 3};
    });
    WindowDebugMenuAdorner::SetIsShown(*pane, true);
    for (int i = 0; i < 3; ++i)
        pane->Loaded.Raise();
    EXPECT_EQ(pane->findChildren<WindowDebugMenuAdorner*>().size(), 1);
    WindowDebugMenuAdorner* adorner = WindowDebugMenuAdorner::Of(*pane);
    ASSERT_TRUE(adorner);
    QCoreApplication::processEvents();
    EXPECT_EQ(adorner->LabelUpdates(), 0); // hidden: nothing read, nothing re-posted

    window.Show();
    // Shown: the pending update runs, and the Loaded of the showing window brings another.
    ASSERT_TRUE(WaitFor([&] { return adorner->LabelUpdates() >= 1; }));
    QCoreApplication::processEvents();
    const int updatesWhenShown = adorner->LabelUpdates();
    EXPECT_LE(updatesWhenShown, 2);
    EXPECT_TRUE(QRegularExpression("^12/3, \\d+ms$").match(adorner->Label()).hasMatch())
        << adorner->Label().toStdString();
    EXPECT_EQ(adorner->toolTip(), "Dialog 12/3");
    EXPECT_EQ(adorner->geometry(), QRect(pane->width() - 65, 0, 65, 15));
    EXPECT_EQ(adorner->ContainerMaskWindow(), &window);

    // Loaded again while hidden: still the one marker, brought up to date when shown again.
    window.hide();
    pane->Loaded.Raise();
    EXPECT_EQ(pane->findChildren<WindowDebugMenuAdorner*>().size(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(adorner->LabelUpdates(), updatesWhenShown);
    window.Show();
    ASSERT_TRUE(WaitFor([&] { return adorner->LabelUpdates() == updatesWhenShown + 1; }));

    // The button opens the debug menu for the mask window.
    QWidget* opened = nullptr;
    const auto previous = WindowDebugMenuAdorner::SetMenuOpener([&opened](QWidget* mask) { opened = mask; });
    QTest::mouseClick(adorner->findChild<QPushButton*>(), Qt::LeftButton);
    WindowDebugMenuAdorner::SetMenuOpener(previous);
    EXPECT_EQ(opened, &window);
    // Without the host's dialog library the default opener reports the failure and opens nothing.
    QTest::mouseClick(adorner->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), 1);

    WindowDebugMenuAdorner::SetIsShown(*pane, false);
    EXPECT_FALSE(WindowDebugMenuAdorner::Of(*pane));
    window.close();
}

TEST_F(DebugAdornerTest, AttachedPropertiesFromXaml) {
    ui::RegisterStandardTypes();
    const QByteArray head = "<StackPanel xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\" "
                            "xmlns:k=\"http://schemas.formloom.org/controls\">";
    std::unique_ptr<QObject> root(markup::XamlReader::Load(
        head + "<Button k:WindowDebugMenuAdorner.IsShown=\"True\" k:KeyBehaviours.MoveFocusOnEnter=\"True\"/>"
               "</StackPanel>"));
    auto* button = root->findChild<ui::Button*>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(WindowDebugMenuAdorner::GetIsShown(*button));
    EXPECT_TRUE(button->GetValue(WpfGuiHelpers::KeyBehaviours::MoveFocusOnEnterProperty));
    // The colour combo's special template is refused on a button, with the position of the attribute.
    EXPECT_THROW(markup::XamlReader::Load(
                     head + "<Button k:ComboSpecialTemplateSelector.SpecialTemplateType=\"eOnlyImage\"/>"
                            "</StackPanel>"),
                 markup::XamlParseException);
}

TEST_F(DebugAdornerTest, LabelAndToolTipTexts) {
    EXPECT_EQ(WindowDebugMenuAdorner::ToolTipText(150, 7), "Dialog 150/7");
    EXPECT_EQ(WindowDebugMenuAdorner::LabelText("Dialog 150/7", 42.9), "150/7, 42ms");
    EXPECT_EQ(WindowDebugMenuAdorner::LabelText("", std::nan("")), ", 0ms");
}

} // namespace
