// A native window hosted in an element: the focus goes in and out with real Tab and Shift+Tab presses, a
// modal dialog gets the arrow keys to the child, the enabled state reaches both native windows, and a
// collector tells its window once every monitored hosted window has its native window.
#include "controls/preview/wpf_uni_data_view_control.h"
#include "engine/windows/hosted_controls_init_collector.h"
#include "engine/windows/hosted_key_rules.h"
#include "engine/windows/hwnd_hosting_helper_wnd.h"
#include "include/tevkor/uni_data_view_control.h"
#include "tests/fixture/test_fixture.h"

#include "platform/ui/border.h"
#include "platform/ui/component_dispatcher.h"
#include "platform/ui/designer_properties.h"
#include "platform/ui/image.h"
#include "platform/win/window_handles.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using formloom::test::WaitFor;
using namespace KorvaneWpfControls;
using KorvaneWpfHostedControls::WpfUniDataViewControl;

// A plain fixture with no window of its own: the rules under test are free functions that take
// only the message, the key and flags.
class HostedKeyRulesTest : public formloom::test::FormloomTest {};

TEST_F(HostedKeyRulesTest, OnlyATabPressAsksTheFocusToLeaveWithItsOwnShiftState) {
    // One row of the table. An empty direction means the message must not ask the focus to leave
    // at all; otherwise the Shift state alone decides between Next and Previous.
    struct Case {
        win::UINT message;
        win::WPARAM wParam;
        bool shift;
        std::optional<TabOutDirection> direction;
    };
    const Case cases[] = {
        {win::WM_KEYDOWN, HostedKey::Tab, false, TabOutDirection::Next},
        {win::WM_KEYDOWN, HostedKey::Tab, true, TabOutDirection::Previous},
        {win::WM_KEYUP, HostedKey::Tab, false, std::nullopt},    // the release of the same key
        {win::WM_CHAR, HostedKey::Tab, false, std::nullopt},     // its character
        {win::WM_SETFOCUS, HostedKey::Tab, false, std::nullopt}, // any message that merely carries 9
        {win::WM_KEYDOWN, HostedKey::Left, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TabOutRequestOf(c.message, c.wParam, c.shift), c.direction) << c.message;
    // The first line is the case that is forwarded: Home pressed, with true and false as the last
    // two arguments. Clearing the third argument or setting the fourth turns it down, and so does
    // a key release or the Tab key, which has its own rule above.
    EXPECT_TRUE(IsForwardedToHostedChild(win::WM_KEYDOWN, HostedKey::Home, true, false));
    EXPECT_FALSE(IsForwardedToHostedChild(win::WM_KEYDOWN, HostedKey::Home, false, false));
    EXPECT_FALSE(IsForwardedToHostedChild(win::WM_KEYDOWN, HostedKey::Home, true, true));
    EXPECT_FALSE(IsForwardedToHostedChild(win::WM_KEYUP, HostedKey::Down, true, false));
    EXPECT_FALSE(IsForwardedToHostedChild(win::WM_KEYDOWN, HostedKey::Tab, true, false));
}

// Puts the hosted element between two line edits, so that both tab directions have a neighbour to
// go to. The tests start with the native child built and the window active.
class HostedWindowTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_window = std::make_unique<QWidget>();
        // The layout belongs to the window, and adding a widget to it makes the window that
        // widget's parent. The three raw pointers are therefore never deleted by hand.
        auto* layout = new QVBoxLayout(m_window.get());
        m_before = new QLineEdit;
        m_hosted = new WpfUniDataViewControl;
        m_hosted->setMinimumSize(120, 80);
        m_after = new QLineEdit;
        layout->addWidget(m_before);
        layout->addWidget(m_hosted);
        layout->addWidget(m_after);
        // Announced before show(), because the warning can come up as soon as the window is shown.
        ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
        m_window->show();
        m_window->activateWindow();
        // Both conditions are needed: without the native child there is nothing to look up below,
        // and Qt reports a focus widget only while one of its windows is active.
        ASSERT_TRUE(WaitFor([&] { return m_hosted->HostedChild() && m_window->isActiveWindow(); }));
        m_child = win::WidgetFromWindow(m_hosted->HostedChild());
        ASSERT_TRUE(m_child);
    }
    void TearDown() override {
        // Destroys the child widgets too, so the raw pointers to them must not be used from here
        // on. The window goes while the base fixture is still set up.
        m_window.reset();
        FormloomTest::TearDown();
    }

    // Polls instead of comparing once, so a focus change that needs the event loop is still seen.
    // Callers assert on the result before they send the next key, which would otherwise go to a
    // widget without the focus.
    static bool FocusIs(QWidget* w) {
        return WaitFor([w] { return QApplication::focusWidget() == w; }, 2000);
    }

    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_before = nullptr;
    WpfUniDataViewControl* m_hosted = nullptr;
    QLineEdit* m_after = nullptr;
    // The widget behind the native child's handle, looked up in SetUp and not owned here.
    QWidget* m_child = nullptr;
};

TEST_F(HostedWindowTest, TabAndShiftTabMoveTheFocusInAndOutOfTheChild) {
    m_before->setFocus();
    ASSERT_TRUE(FocusIs(m_before));
    QTest::keyClick(m_before, Qt::Key_Tab);
    ASSERT_TRUE(FocusIs(m_child)) << "tabbing in leaves the focus in the child";
    EXPECT_TRUE(m_hosted->Helper()->IsTabInto());
    // The first real Tab inside the child leaves it: the tab-into flag does not swallow it.
    QTest::keyClick(m_child, Qt::Key_Tab);
    ASSERT_TRUE(FocusIs(m_after));
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent. This enters
    // the child from the far side, and the next press must carry on to the element before it, not
    // back to m_after.
    QTest::keyClick(m_after, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(FocusIs(m_child));
    QTest::keyClick(m_child, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(FocusIs(m_before)) << "Shift+Tab goes to the previous element";
}

TEST_F(HostedWindowTest, WhileAModalDialogRunsTabStaysAndTheArrowKeysTurnTheView) {
    m_hosted->SetFocusToChild();
    ASSERT_TRUE(FocusIs(m_child));
    // Elements 0 to 2 hold the eye point, elements 3 to 5 the view point.
    double before[6] = {}, after[6] = {};
    m_hosted->GetEyePointViewPoint(before[0], before[1], before[2], before[3], before[4], before[5]);
    {
        // The modal state lasts as long as this object, so the braces limit it to the two key
        // presses and the focus check.
        ui::ComponentDispatcher::ModalScope modal;
        QTest::keyClick(m_child, Qt::Key_Tab);
        QTest::keyClick(m_child, Qt::Key_Left);
        // Lets a queued focus change take effect first. Waiting with FocusIs would prove nothing
        // here, since the child has the focus already and the wait would end at once.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), m_child);
    }
    m_hosted->GetEyePointViewPoint(after[0], after[1], after[2], after[3], after[4], after[5]);
    // Turning moves the eye around a fixed target: the first three values must change and the last
    // three must stay as they were.
    EXPECT_NE(std::vector<double>(before, before + 3), std::vector<double>(after, after + 3));
    EXPECT_EQ(std::vector<double>(before + 3, before + 6), std::vector<double>(after + 3, after + 6));
}

TEST_F(HostedWindowTest, DisablingTheElementDisablesTheHelperAndTheChild) {
    m_hosted->setEnabled(false);
    EXPECT_FALSE(win::IsWindowEnabled(m_hosted->Handle()));
    EXPECT_FALSE(win::IsWindowEnabled(m_hosted->HostedChild()));
    m_hosted->setEnabled(true);
    EXPECT_TRUE(win::IsWindowEnabled(m_hosted->Handle()));
    EXPECT_TRUE(win::IsWindowEnabled(m_hosted->HostedChild()));
    // The child fills the helper, which fills the element.
    EXPECT_EQ(m_child->size(), m_hosted->size());
}

TEST_F(HostedWindowTest, ACollectorRaisesItsGroupEventOnceTheLastMonitoredWindowIsBuilt) {
    // Owns the controls, while the second list only points to them. Both are declared before the
    // collector, so the controls are destroyed after it.
    std::vector<std::unique_ptr<WpfUniDataViewControl>> windows;
    std::vector<Win32BasicHostedWindow*> monitored;
    for (int i = 0; i < 3; ++i) {
        windows.push_back(std::make_unique<WpfUniDataViewControl>());
        monitored.push_back(windows.back().get());
    }
    HostedControlsInitCollector collector(monitored);
    collector.Add(monitored[0]); // already monitored
    collector.Add(nullptr);
    int raised = 0;
    std::size_t handed = 0;
    collector.RequireCommonControlGroupInit.Subscribe([&](const CollectedInitEventArgs& args) {
        ++raised;
        handed = args.commonControlsToInitialize.size();
    });
    // Three controls were given to the constructor; the repeated one and the null one added
    // nothing to the count.
    EXPECT_EQ(collector.NotReadyCount(), 3);
    windows[0]->BuildWindowCore();
    windows[1]->BuildWindowCore();
    EXPECT_EQ(raised, 0);
    windows[2]->BuildWindowCore();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(handed, 3u);
    windows[2]->BuildWindowCore(); // built already: nothing more
    EXPECT_EQ(raised, 1);
    // A hosted window joins the collector set on it when it is initialised.
    HostedControlsInitCollector attached;
    // Declared after the collector whose address it receives, so the collector outlives it. Its
    // native window is not built in this test, which is why it counts as one not ready.
    WpfUniDataViewControl late;
    HostedControlsInitCollector::SetCollector(late, &attached);
    late.EndInit();
    EXPECT_EQ(attached.NotReadyCount(), 1);
}

class HostedDesignTimeTest : public formloom::test::FormloomTest {};

TEST_F(HostedDesignTimeTest, ADesignToolSeesTheDescriptionAndThePictureInPlaceOfTheNativeView) {
    ui::Border window;
    window.resize(150, 90);
    // Set on the parent before the child is attached and shown, so the mark is already in place
    // when the child makes its native window.
    ui::DesignerProperties::SetIsInDesignMode(window, true);
    auto* hosted = new WpfUniDataViewControl;
    window.SetChild(hosted);
    window.show();
    ASSERT_TRUE(WaitFor([&] { return hosted->Handle() != nullptr; }));
    EXPECT_TRUE(hosted->IsInDesignMode()) << "the mark is inherited";
    wchar_t text[64] = {};
    win::GetWindowTextW(hosted->Handle(), text, 64);
    EXPECT_EQ(QString::fromWCharArray(text), QStringLiteral("WpfUniDataViewControl"));
    // The picture stands in for the host's view, which is never made.
    auto* picture = qobject_cast<ui::Image*>(win::WidgetFromWindow(hosted->HostedChild()));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Picture().size(), QSize(100, 100));
    // An explicit call must not initialise the control in design mode, and tabbing into it is
    // refused as well.
    hosted->InitializeControl();
    EXPECT_FALSE(hosted->IsInitialized());
    EXPECT_FALSE(hosted->Hosted_TabInto());
    // Stretched over the whole element, in the picture's one colour.
    ASSERT_TRUE(WaitFor([&] { return picture->size() == hosted->size(); }));
    const QImage shown = picture->grab().toImage();
    // Two opposite corners and the centre are sampled. At 150 x 90 the far corner is (149, 89),
    // which a picture left at its own 100 x 100 size would not reach.
    for (const QPoint& at : {QPoint(0, 0), QPoint(shown.width() - 1, shown.height() - 1),
                             QPoint(shown.width() / 2, shown.height() / 2)})
        EXPECT_EQ(shown.pixelColor(at), QColor(190, 210, 255)) << at.x() << "," << at.y();
    // Outside a design tool the same control makes its native view.
    WpfUniDataViewControl running;
    running.BuildWindowCore();
    EXPECT_FALSE(qobject_cast<ui::Image*>(win::WidgetFromWindow(running.HostedChild())));
    running.InitializeControl();
    EXPECT_TRUE(running.IsInitialized());
}

} // namespace
