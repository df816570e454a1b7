/*
 * Feeds a toolbar strip synthetic clicks and key presses, then compares the status events it
 * reports, the state it returns and the geometry of its parts with what is expected. The fixture
 * puts the strip into a shown window and copies its reports into one vector, which the tests read
 * back by position or by search. Tests that open a popup call ExpectPopups first, then wait for
 * the popup to show and to hide, because neither is taken for granted right after an input event.
 */
#include "include/tevkor/popup_toolbar.h"
#include "platform/ui/stack_panel.h"
#include "tests/fixture/test_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using ControlKit::ButtonStatus;
using ControlKit::StatusEventArgs;
using ControlKit::ToggleButton;
using ControlKit::WpfPopupWnd;

class PopupToolbarTest : public formloom::test::FormloomTest {
protected:
    // The base fixture is set up first and the expected message is registered before the window is
    // shown, so the expectation is already in place when the platform plugin prints it.
    void SetUp() override {
        FormloomTest::SetUp();
        ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
        m_window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(m_window.get());
        // The window owns the strip as its Qt parent; m_strip only borrows it and dangles once
        // m_window is reset.
        m_strip = new WpfPopupWnd(m_window.get());
        column->addWidget(m_strip);
        // The stretch takes the spare height, so the strip keeps its preferred height at the top
        // of the 200 pixel window instead of being pulled tall.
        column->addStretch(1);
        m_window->resize(900, 200);
        QObject::connect(
            m_strip, &WpfPopupWnd::StatusChanged, m_window.get(), [this](const StatusEventArgs& a) {
                // Pointer movements are not what these tests look at.
                if (a.Status != ButtonStatus::MouseEntered && a.Status != ButtonStatus::MouseLeft)
                    m_reports.push_back(a);
            });
        m_window->show();
        // A fatal failure here makes gtest skip the test body, so no test clicks into a window
        // that never appeared. TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override {
        // Reset here rather than left to member destruction: m_reports is declared last and would
        // die first, while the connected lambda can still write to it for as long as the strip
        // lives. The base fixture also ends with the widgets already gone.
        m_window.reset();
        FormloomTest::TearDown();
    }

    // Popups and drop-downs raise and grab, which the offscreen platform does not do.
    void ExpectPopups() { ExpectWarning(QStringLiteral("does not support (raise|grabbing the keyboard)")); }

    // Opens a drop-down with the mouse and clicks its entry `row`.
    void Choose(ToggleButton dropDown, int row) {
        // The cast gives null for a button that is not a combo box. ASSERT leaves this helper
        // only, so the calling test goes on and fails in its later checks as well.
        auto* combo = qobject_cast<QComboBox*>(m_strip->ButtonWidget(dropDown));
        ASSERT_TRUE(combo);
        QTest::mouseClick(combo, Qt::LeftButton);
        ASSERT_TRUE(formloom::test::WaitFor([&] { return combo->view()->isVisible(); }));
        Pick(combo, row);
    }
    // Picks entry `row` of an open list by keys: the list ignores a release right after it opened.
    static void Pick(QComboBox* combo, int row) {
        QAbstractItemView* view = combo->view();
        // Home gives a known starting point whatever entry was current; `row` Down presses then
        // count from there, so row 2 means Home, Down, Down, Return.
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        // Waiting for the list to hide lets the closing finish, so the caller can check the choice
        // and the closing report straight away.
        ASSERT_TRUE(formloom::test::WaitFor([&] { return !view->isVisible(); }));
    }

    // Searches the collected reports for an exact match of all three fields. It proves neither
    // order nor count; tests that need those index m_reports themselves. Comparing doubles with ==
    // works here because the expected values are small whole numbers.
    bool Reported(ButtonStatus status, ToggleButton type, double value) const {
        for (const StatusEventArgs& a : m_reports)
            if (a.Status == status && a.Type == type && a.Value == value)
                return true;
        return false;
    }

    std::unique_ptr<QWidget> m_window;
    WpfPopupWnd* m_strip = nullptr;
    std::vector<StatusEventArgs> m_reports;
};

TEST_F(PopupToolbarTest, ClicksReportTheirButtonAndProgramChangesReportNothing) {
    QTest::mouseClick(m_strip->ButtonWidget(ToggleButton::ZoomAll), Qt::LeftButton);
    QTest::mouseClick(m_strip->ButtonWidget(ToggleButton::Grid), Qt::LeftButton);
    // Fatal, because the next lines index both entries. The exact count also shows that one click
    // gives one report, pointer movements aside.
    ASSERT_EQ(m_reports.size(), 2u);
    EXPECT_EQ(m_reports[0].Status, ButtonStatus::Clicked);
    EXPECT_EQ(m_reports[0].Type, ToggleButton::ZoomAll);
    EXPECT_EQ(m_reports[1].Status, ButtonStatus::Toggled);
    EXPECT_EQ(m_reports[1].Type, ToggleButton::Grid);
    EXPECT_TRUE(m_strip->GetToggleButtonStatus(ToggleButton::Grid));
    // A plain button has no checked state.
    EXPECT_FALSE(m_strip->GetToggleButtonStatus(ToggleButton::ZoomAll));

    // Starts from an empty record, so anything found below comes from the setters. A host that
    // sets state in answer to a report relies on this silence; otherwise each answer would trigger
    // another report.
    m_reports.clear();
    m_strip->SetToggleButtonStatus(ToggleButton::Grid, false);
    m_strip->SetProjection(2);
    m_strip->SetRenderType(1);
    m_strip->SetDisplayScale(50);
    EXPECT_TRUE(m_reports.empty());
    // A disabled button reports nothing.
    m_strip->SetToggleButtonEnabled(ToggleButton::ZoomAll, false);
    QTest::mouseClick(m_strip->ButtonWidget(ToggleButton::ZoomAll), Qt::LeftButton);
    EXPECT_TRUE(m_reports.empty());
}

TEST_F(PopupToolbarTest, ProjectionsPopupReportsOpeningTheChoiceAndClosing) {
    ExpectPopups();
    QTest::mouseClick(m_strip->ButtonWidget(ToggleButton::Projections), Qt::LeftButton);
    // The entry widget can be looked up only once the popup has it, so a null result means keep
    // waiting. An empty ProjectionsPopupSize serves further down as the sign that the popup has
    // closed.
    ASSERT_TRUE(formloom::test::WaitFor([&] { return m_strip->ProjectionWidget(2) != nullptr; }));
    EXPECT_FALSE(m_strip->ProjectionsPopupSize().isEmpty());
    QTest::mouseClick(m_strip->ProjectionWidget(2), Qt::LeftButton);
    ASSERT_TRUE(formloom::test::WaitFor([&] { return m_strip->ProjectionsPopupSize().isEmpty(); }));
    EXPECT_TRUE(Reported(ButtonStatus::DropDownOpened, ToggleButton::Projections, 0));
    // The status names the chosen view and the value carries its index, 2, the same number
    // GetProjection returns afterwards. Opening and closing carry 0.
    EXPECT_TRUE(Reported(ButtonStatus::ViewFront, ToggleButton::Projections, 2));
    EXPECT_TRUE(Reported(ButtonStatus::DropDownClosed, ToggleButton::Projections, 0));
    EXPECT_EQ(m_strip->GetProjection(), 2);
}

TEST_F(PopupToolbarTest, DropDownsReportTheChosenValue) {
    ExpectPopups();
    m_strip->InitScales({QStringLiteral("1 : 50"), QStringLiteral("1 : 100"), QStringLiteral("1 : 200")});
    // Starts on another scale, so the choice below is a real change.
    m_strip->SetDisplayScale(100);
    Choose(ToggleButton::DisplayScale, 2);
    EXPECT_TRUE(Reported(ButtonStatus::DropDownOpened, ToggleButton::DisplayScale, 0));
    // The value is the scale's number, not its row: row 2 holds "1 : 200" and reports 200.
    EXPECT_TRUE(Reported(ButtonStatus::ValueChosen, ToggleButton::DisplayScale, 200));
    EXPECT_TRUE(Reported(ButtonStatus::DropDownClosed, ToggleButton::DisplayScale, 0));
    EXPECT_EQ(m_strip->GetDisplayScale(), 200);

    // The edit entry opens the editor for the current type; the others count without it.
    m_strip->InitRenderTypes({{QStringLiteral("Edit"), false, false, true, true},
                              {QStringLiteral("Wire"), false, true, false, true},
                              {QStringLiteral("Shaded"), true, true, false, true}});
    // Type 0 is "Wire" in row 1 and type 1 is "Shaded" in row 2, as the edit entry takes row 0.
    // Choosing row 2 therefore reports 1. Choosing row 0 afterwards reports the current type 1
    // under EditRenderType and leaves the selection alone.
    m_strip->SetRenderType(0);
    Choose(ToggleButton::RenderType, 2);
    EXPECT_TRUE(Reported(ButtonStatus::ValueChosen, ToggleButton::RenderType, 1));
    Choose(ToggleButton::RenderType, 0);
    EXPECT_TRUE(Reported(ButtonStatus::ValueChosen, ToggleButton::EditRenderType, 1));
    EXPECT_EQ(m_strip->GetRenderType(), 1);
}

TEST_F(PopupToolbarTest, SectionSelectorRunsTheChosenCommand) {
    ExpectPopups();
    ControlKit::SectionSelector* selector = m_strip->GetSectionSelector();
    std::vector<int> chosen;
    int none = 0;
    ControlKit::SectionDescription a;
    a.SectionId = 4;
    a.SectionTbNr = 1;
    a.Name = QStringLiteral("A-A");
    // The commands hold references to locals of this test, while the selector lives until
    // TearDown; they must not run after the body ends.
    a.ActivationCommand = [&](const ControlKit::SectionDescription& d) { chosen.push_back(d.SectionId); };
    ControlKit::SectionDescription separator;
    separator.IsSeparator = true;
    ControlKit::SectionDescription pick;
    pick.SectionId = -1;
    // Both entries share one command, so the id passed in is what tells them apart in `chosen`.
    pick.ActivationCommand = a.ActivationCommand;
    selector->SetChoices({a, separator, pick});
    selector->NoSelectionCommand = [&] { ++none; };
    selector->BeginInit();
    // The pair matches SectionId 4 and SectionTbNr 1 of the first description.
    m_strip->SetCurrentSection(4, 1);
    EXPECT_EQ(selector->CurrentSectionId(), 0); // shown only once the refill ends
    selector->EndInit();
    EXPECT_EQ(selector->CurrentSectionId(), 4);

    QTest::mouseClick(selector, Qt::LeftButton);
    ASSERT_TRUE(formloom::test::WaitFor([&] { return selector->view()->isVisible(); }));
    // Row 0 is the entry for no selection, followed by A-A, the separator and `pick`. Three Down
    // presses end on `pick` whether the keys stop at the separator (1, 2, 3) or skip it (1, 3, 3).
    Pick(selector, 3); // past the separator
    EXPECT_EQ(chosen, std::vector<int>{-1});
    QTest::mouseClick(selector, Qt::LeftButton);
    ASSERT_TRUE(formloom::test::WaitFor([&] { return selector->view()->isVisible(); }));
    Pick(selector, 0);
    EXPECT_EQ(none, 1);
}

TEST_F(PopupToolbarTest, TooltipsCarryShortcutsUnlessSwitchedOff) {
    m_strip->ButtonShortcut = [](ToggleButton b) {
        return b == ToggleButton::ZoomAll ? QStringLiteral("Ctrl+A") : QString();
    };
    m_strip->SetToggleButtonTooltip(ToggleButton::ZoomAll, QStringLiteral("Everything"));
    EXPECT_EQ(m_strip->ToggleButtonTooltip(ToggleButton::ZoomAll), QStringLiteral("Everything (Ctrl+A)"));
    EXPECT_EQ(m_strip->ButtonWidget(ToggleButton::ZoomAll)->toolTip(), QStringLiteral("Everything (Ctrl+A)"));
    // The switch rewrites a tooltip that is already set, so the plain text has to be kept apart
    // from the shortcut added to it.
    m_strip->SetShowShortcutsInTooltips(false);
    EXPECT_EQ(m_strip->ButtonWidget(ToggleButton::ZoomAll)->toolTip(), QStringLiteral("Everything"));
    // This tooltip depends on the checked state: switched on, it names the walk mode.
    m_strip->SetToggleButtonStatus(ToggleButton::Navigation, true);
    EXPECT_EQ(m_strip->ToggleButtonTooltip(ToggleButton::Navigation), QStringLiteral("Navigation: walk"));
}

} // namespace

// A view narrower than the strip's longest entries shrinks its drop-downs down to their minimum: no part runs
// over the next one or out of the strip, the custom panel at the right end included.
TEST_F(PopupToolbarTest, ANarrowStripKeepsItsPartsApartAndInside) {
    m_strip->InitScales({QStringLiteral("1 : 100"), QStringLiteral("1 : 100000")});
    m_strip->InitRenderTypes(
        {{QStringLiteral("Edit the render types of this drawing"), false, false, true, true},
         {QStringLiteral("Wire frame with hidden lines"), false, true, false, true}});
    auto* custom = new QWidget;
    // A fixed size means the layout cannot squeeze this widget, so the missing width has to come
    // from elsewhere in the strip.
    custom->setFixedSize(70, 20);
    m_strip->GetRightCustomPanel()->AddChild(custom);
    // The closed render-type drop-down does not grow with its longest entry.
    auto* types = qobject_cast<QComboBox*>(m_strip->ButtonWidget(ToggleButton::RenderType));
    ASSERT_TRUE(types);
    EXPECT_LT(types->sizeHint().width(), types->fontMetrics().horizontalAdvance(types->itemText(0)));
    // The view places its strip itself, as wide as the view, whatever the strip's minimum.
    m_window->layout()->removeWidget(m_strip);
    const int roomy = m_strip->layout()->sizeHint().width();
    // One width with 40 pixels to spare and one at the layout's minimum, the tightest size at
    // which the parts must still fit.
    for (const int width : {roomy + 40, m_strip->layout()->minimumSize().width()}) {
        m_strip->setGeometry(0, 0, width, m_strip->height());
        // Layout requests are posted events; they must be handled before any geometry is read.
        QApplication::processEvents();
        // The widget's own geometry is relative to its parent panel, so it is mapped into the
        // strip's coordinates before the comparison.
        const QRect placed(custom->mapTo(m_strip, QPoint()), custom->size());
        EXPECT_TRUE(m_strip->rect().contains(placed)) << "width " << width;
        std::vector<QRect> parts;
        // Direct children only: nested widgets lie inside their parents and would count as
        // overlapping.
        for (QWidget* child : m_strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible() && !child->geometry().isEmpty())
                parts.push_back(child->geometry());
        }
        // Children come in creation order; sorting by left edge makes neighbours in the vector
        // neighbours on screen.
        std::sort(parts.begin(), parts.end(),
                  [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
        // Keeps the loop below from passing with nothing to compare.
        ASSERT_GE(parts.size(), 3u);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(m_strip->rect().contains(parts[i])) << "width " << width << ", part " << i;
            if (i > 0) {
                // QRect::right() is left + width - 1: a part at 0 with width 50 has right 49, so a
                // next part at 50 passes.
                EXPECT_LE(parts[i - 1].right(), parts[i].left()) << "width " << width << ", part " << i;
            }
        }
    }
}
