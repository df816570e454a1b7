#include "bars/toolbars/c_wpf_toolbar_manager.h"
#include "bars/toolbars/top_core_view_toolbar.h"
#include "bars/toolbars/wpf_toolbar.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/korvane_spin_control.h"
#include "controls/edit/text_box_spin_control_behavior.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/callback_center.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/korvane_controller.h"
#include "include/tevkor/model_view_pane.h"
#include "include/tevkor/ui_config.h"
#include "include/tevkor/view_settings.h"
#include "platform/win/messages.h"
#include "platform/win/window_handles.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

using ControlKit::ToggleButton;
using formloom::test::WaitFor;
using KorvaneWpfControls::WpfToolbar;

constexpr int Margin = 2;
constexpr int EdgeTop = 12;

class ViewToolbarTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
        // The exposure box reads numbers through the running host.
        m_mainWindow = formloom::test::StartedFramework();
        m_previousHost = ViewPanes::SetVPanesHostInstance(&ViewPanes::ModelViewPanesHost::Instance());
        m_window = std::make_unique<QWidget>();
        auto* column = new QVBoxLayout(m_window.get());
        m_pane = new ViewPanes::ModelViewPane(m_window.get());
        column->addWidget(m_pane);
        m_window->resize(1000, 480);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override {
        m_managers.clear();
        m_window.reset();
        CCopyDataService::SetTarget(nullptr);
        ViewPanes::SetVPanesHostInstance(m_previousHost);
        FormloomTest::TearDown();
    }

    // Popups and drop-downs raise and grab, which the offscreen platform does not do.
    void ExpectPopups() { ExpectWarning(QStringLiteral("does not support (raise|grabbing the keyboard)")); }

    // A manager of `OBJID` driving a strip on the pane, as the host's view code makes one.
    template <class OBJID> CWPFToolbarManager* Strip(int edge = EdgeTop) {
        std::shared_ptr<ITevWpfToolbar> manager = VQ_InterfaceManager::CreateShared<OBJID>();
        EXPECT_TRUE(manager);
        if (!manager)
            return nullptr;
        manager->Init(m_pane->Hwnd(), m_pane, m_pane);
        m_pane->AttachToolbar(manager.get(), edge);
        manager->Show(Margin, Margin, edge);
        manager->UpdateToolbarProperties(m_pane);
        m_managers.push_back(manager);
        return dynamic_cast<CWPFToolbarManager*>(manager.get());
    }
    static ControlKit::WpfPopupWnd* PopupOf(CWPFToolbarManager* manager) {
        return manager && manager->Toolbar() ? manager->Toolbar()->Popup() : nullptr;
    }
    static void Click(ControlKit::WpfPopupWnd* popup, ToggleButton button) {
        QTest::mouseClick(popup->ButtonWidget(button), Qt::LeftButton);
    }
    // Opens a drop-down with the mouse and picks entry `row`.
    static void Choose(ControlKit::WpfPopupWnd* popup, ToggleButton dropDown, int row) {
        auto* combo = qobject_cast<QComboBox*>(popup->ButtonWidget(dropDown));
        ASSERT_TRUE(combo);
        QTest::mouseClick(combo, Qt::LeftButton);
        ASSERT_TRUE(WaitFor([&] { return combo->view()->isVisible(); }));
        // The list ignores a release right after it opened, so the entry is picked by keys.
        QAbstractItemView* view = combo->view();
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return !view->isVisible(); }));
    }
    // Replaces the pane's procedure with one that keeps every WM_COMMAND word.
    std::shared_ptr<std::vector<win::WPARAM>> RecordCommands() {
        auto commands = std::make_shared<std::vector<win::WPARAM>>();
        win::SetWindowProc(m_pane->Hwnd(), [commands](win::HWND, win::UINT m, win::WPARAM w, win::LPARAM) {
            if (m == win::WM_COMMAND)
                commands->push_back(w);
            return win::LRESULT(0);
        });
        return commands;
    }

    std::unique_ptr<QWidget> m_window;
    ViewPanes::ModelViewPane* m_pane = nullptr;
    std::vector<std::shared_ptr<ITevWpfToolbar>> m_managers;
    ViewPanes::IVPanesHost* m_previousHost = nullptr;
    win::HWND m_mainWindow = nullptr;
};

TEST_F(ViewToolbarTest, StripClicksChangeTheViewAndTheStripFollows) {
    ExpectPopups();
    ControlKit::WpfPopupWnd* popup = PopupOf(Strip<OBJID_WpfTopCoreToolbar>());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(m_managers[0]->IsShown());
    // Nothing to go back to yet.
    EXPECT_FALSE(popup->IsToggleButtonEnabled(ToggleButton::ZoomBack));

    Click(popup, ToggleButton::ZoomWindow);
    ASSERT_TRUE(WaitFor([&] { return m_pane->State().place.zoom == 2.0; }));
    EXPECT_TRUE(popup->IsToggleButtonEnabled(ToggleButton::ZoomBack));
    EXPECT_FALSE(popup->IsToggleButtonEnabled(ToggleButton::ZoomForward));
    Click(popup, ToggleButton::ZoomBack);
    ASSERT_TRUE(WaitFor([&] { return m_pane->State().place.zoom == 1.0; }));
    EXPECT_TRUE(popup->IsToggleButtonEnabled(ToggleButton::ZoomForward));

    Click(popup, ToggleButton::Grid);
    ASSERT_TRUE(WaitFor([&] { return m_pane->IsGridShown(); }));
    EXPECT_TRUE(popup->GetToggleButtonStatus(ToggleButton::Grid));

    Click(popup, ToggleButton::Projections);
    ASSERT_TRUE(WaitFor([&] { return popup->ProjectionWidget(7) != nullptr; }));
    EXPECT_GT(m_managers[0]->GetPopupWidth(), 0);
    QTest::mouseClick(popup->ProjectionWidget(7), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return m_pane->State().place.projection == 7; }));
    EXPECT_EQ(popup->GetProjection(), 7);
    EXPECT_EQ(m_managers[0]->GetPopupWidth(), 0);
}

TEST_F(ViewToolbarTest, DropDownChoicesChangeTheView) {
    ExpectPopups();
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    ControlKit::WpfPopupWnd* popup = PopupOf(manager);
    ASSERT_TRUE(popup);
    const QStringList scales = popup->ComboBoxItems(int(ToggleButton::DisplayScale));
    ASSERT_GE(scales.size(), 2);
    const int row = int(scales.size()) - 1;
    const double wanted = scales[row].section(QLatin1Char(':'), -1).trimmed().toDouble();
    Choose(popup, ToggleButton::DisplayScale, row);
    ASSERT_TRUE(WaitFor([&] { return m_pane->State().displayScale == wanted; }));
    EXPECT_EQ(manager->GetDisplayScale(), wanted);

    // The first entry edits render types; the third is render type 1.
    Choose(popup, ToggleButton::RenderType, 2);
    ASSERT_TRUE(WaitFor([&] { return m_pane->State().renderType == 1; }));
    EXPECT_EQ(popup->GetRenderType(), 1);
    EXPECT_FALSE(manager->GetComboOpened());
}

TEST_F(ViewToolbarTest, ExposureSpinSnapsAndReachesTheView) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(manager->Toolbar());
    ASSERT_TRUE(toolbar && toolbar->ExposureSpin());
    manager->SetExposure(1.3);
    EXPECT_DOUBLE_EQ(manager->GetExposure(), 1.3);
    auto* spin = WpfGuiHelpers::TextBoxSpinControlBehavior::Of(*toolbar->ExposureSpin());
    ASSERT_TRUE(
        WaitFor([&] { return WpfGuiHelpers::TextBoxSpinControlBehavior::Of(*toolbar->ExposureSpin()); }));
    spin = WpfGuiHelpers::TextBoxSpinControlBehavior::Of(*toolbar->ExposureSpin());
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return m_pane->State().exposure == 1.5; }));
    EXPECT_DOUBLE_EQ(manager->GetExposure(), 1.5);
}

TEST_F(ViewToolbarTest, ExposureEventWithoutWindowIdPostsNothing) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(manager->Toolbar());
    ASSERT_TRUE(toolbar && toolbar->ExposureSpin());
    const auto commands = RecordCommands();
    const int before = SetWinIDForEventID(38, -1);
    KorvaneWpfControls::KorvaneEditBox* box = toolbar->ExposureSpin();
    box->SetDoubleValue(2.0);
    box->EditationHasFinishedEvent.Raise(*box, KorvaneWpfControls::KorvaneEditBox::EditFinishEventArgs(true));
    QApplication::processEvents();
    SetWinIDForEventID(38, before);
    EXPECT_DOUBLE_EQ(manager->GetExposure(), 2.0);
    EXPECT_TRUE(commands->empty());
}

TEST_F(ViewToolbarTest, DoneReportWaitsForClosedDropDownsAndHelpModeStopsPosts) {
    ExpectPopups();
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    ControlKit::WpfPopupWnd* popup = PopupOf(manager);
    auto reports = std::make_shared<std::vector<win::DWORD>>();
    const win::HWND host = win::CreateNativeWindow(
        QStringLiteral("Host"), QString(), nullptr,
        [reports](win::HWND, win::UINT m, win::WPARAM, win::LPARAM l) {
            if (m == win::WM_COPYDATA)
                reports->push_back(win::DWORD(reinterpret_cast<win::COPYDATASTRUCT*>(l)->dwData));
            return win::LRESULT(0);
        });
    CCopyDataService::SetTarget(host);
    const auto commands = RecordCommands();

    SetMainFrameInContextHelpMode(true);
    Click(popup, ToggleButton::ZoomAll);
    SetMainFrameInContextHelpMode(false);
    QApplication::processEvents();
    EXPECT_TRUE(commands->empty());
    ASSERT_EQ(reports->size(), 1u);
    EXPECT_EQ((*reports)[0], CopyDataWord::ToolbarDone);

    // The button that navigates is sent at once.
    Click(popup, ToggleButton::Navigation);
    ASSERT_EQ(commands->size(), 1u);
    EXPECT_EQ(int((*commands)[0]), GetWinIDFromEventID(40));

    // While the render-type list is open nothing is done, and the strip is not overwritten.
    auto* combo = qobject_cast<QComboBox*>(popup->ButtonWidget(ToggleButton::RenderType));
    reports->clear();
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return combo->view()->isVisible(); }));
    EXPECT_TRUE(manager->GetComboOpened());
    EXPECT_TRUE(reports->empty());
    ModelViewState changed = m_pane->State();
    changed.place.projection = 3;
    m_pane->SetState(changed);
    manager->UpdateToolbarProperties(m_pane);
    EXPECT_EQ(popup->GetProjection(), 1);
    combo->hidePopup();
    EXPECT_FALSE(manager->GetComboOpened());
    EXPECT_EQ(reports->size(), 1u);
    win::DestroyWindow(host);
}

TEST_F(ViewToolbarTest, DataPreviewRenderTypePostsItsCommand) {
    ExpectPopups();
    CWPFToolbarManager* manager = Strip<OBJID_WpfUniDataToolbar>(15);
    ControlKit::WpfPopupWnd* popup = PopupOf(manager);
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->IsToggleButtonVisible(ToggleButton::ZoomBack));
    EXPECT_TRUE(popup->IsToggleButtonVisible(ToggleButton::Openings));
    EXPECT_EQ(popup->ComboBoxItems(int(ToggleButton::RenderType)).size(), 3);
    const auto commands = RecordCommands();
    Choose(popup, ToggleButton::RenderType, 2);
    ASSERT_TRUE(WaitFor([&] { return !commands->empty(); }));
    EXPECT_EQ(int(commands->back()), GetWinIDFromEventID(30492));
    EXPECT_EQ(manager->GetRenderType(), 2);
    EXPECT_EQ(manager->GetExposure(), 0.0);
    manager->SetExposure(3.5);
    EXPECT_EQ(manager->GetExposure(), 0.0);
}

TEST_F(ViewToolbarTest, SecondInitDisposesTheOldStrip) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    QPointer<WpfToolbar> old = manager->Toolbar();
    QPointer<ControlKit::WpfPopupWnd> oldPopup = old->Popup();
    manager->Init(m_pane->Hwnd(), m_pane, m_pane);
    EXPECT_NE(manager->Toolbar(), old.data());
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->IsShown());
    EXPECT_FALSE(old->ToolbarHwnd());
    // The old strip reports to nobody and goes once its caller has returned.
    const auto commands = RecordCommands();
    Q_EMIT oldPopup->StatusChanged({ControlKit::ButtonStatus::Clicked, ToggleButton::ZoomAll, 0});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
    EXPECT_FALSE(oldPopup);
    EXPECT_TRUE(commands->empty());
    manager->Show(Margin, Margin, EdgeTop);
    EXPECT_TRUE(manager->IsShown());
}

TEST_F(ViewToolbarTest, DestroyedPaneWindowEndsTheStrip) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfAssistantToolbar>();
    ASSERT_TRUE(manager->IsShown());
    win::DestroyWindow(m_pane->Hwnd());
    EXPECT_FALSE(manager->IsShown());
    manager->Show(Margin, Margin, EdgeTop);
    EXPECT_FALSE(manager->IsShown());
    const win::RECT r = manager->GetToolbarRect();
    EXPECT_EQ(r.right - r.left, 0);
}

TEST_F(ViewToolbarTest, ManagersWithoutStripAnswerNeutrally) {
    const std::shared_ptr<ITevWpfToolbar> plain = VQ_InterfaceManager::CreateShared<OBJID_WpfToolbar>();
    const std::shared_ptr<ITevWpfToolbar> empty =
        VQ_InterfaceManager::CreateShared<OBJID_WpfTopCoreToolbar>();
    ASSERT_TRUE(plain && empty);
    plain->Init(m_pane->Hwnd(), m_pane, m_pane);
    for (ITevWpfToolbar* m : {plain.get(), empty.get()}) {
        m->Show(Margin, Margin, EdgeTop);
        m->SetRenderType(3);
        m->SetDisplayScale(50);
        m->SetExposure(3.5);
        m->SetToolbarButtonStatus(5, true);
        const std::vector<std::wstring> layouts{L"A"};
        m->InitLayouts(&layouts);
        m->InitLayouts(nullptr);
        m->UpdateToolbarProperties(m_pane);
        EXPECT_FALSE(m->IsShown());
        EXPECT_FALSE(m->GetToolbarButtonStatus(5));
        EXPECT_FALSE(m->GetComboOpened());
        EXPECT_EQ(m->GetRenderType(), 0);
        EXPECT_EQ(m->GetDisplayScale(), 0.0);
        EXPECT_EQ(m->GetExposure(), 0.0);
        EXPECT_EQ(m->GetPopupHeight(), 0);
        EXPECT_EQ(m->GetPopupWidth(), 0);
        const win::RECT a = m->GetToolbarRect();
        const win::RECT b = m->GetProjectionsPopupRect();
        EXPECT_TRUE(a.left == 0 && a.top == 0 && a.right == 0 && a.bottom == 0);
        EXPECT_TRUE(b.left == 0 && b.top == 0 && b.right == 0 && b.bottom == 0);
    }
}

TEST_F(ViewToolbarTest, MissingPaneViewOrHostGivesNeutralAnswers) {
    const std::shared_ptr<ITevWpfToolbar> manager =
        VQ_InterfaceManager::CreateShared<OBJID_WpfTopCoreToolbar>();
    manager->Init(m_pane->Hwnd(), nullptr, nullptr);
    manager->Show(Margin, Margin, EdgeTop);
    EXPECT_TRUE(manager->IsShown());
    manager->UpdateToolbarProperties(nullptr);
    manager->SetToolbarMappedControlEnabled(ViewPanes::KorvtopResourceIDMapper::ZoomBack, true);
    manager->SetCurrentSection(1, 1);
    ViewPanes::SetVPanesHostInstance(nullptr);
    manager->UpdateToolbarProperties(m_pane);
    // Without a parent window nothing shows.
    const std::shared_ptr<ITevWpfToolbar> orphan =
        VQ_InterfaceManager::CreateShared<OBJID_WpfAssistantToolbar>();
    orphan->Init(nullptr, m_pane, m_pane);
    orphan->Show(Margin, Margin, EdgeTop);
    EXPECT_FALSE(orphan->IsShown());
    orphan->UpdateToolbarProperties(m_pane);
    EXPECT_TRUE(win::IsWindowEnabled(m_mainWindow));
    EXPECT_TRUE(win::IsWindowEnabled(m_pane->Hwnd()));
}

TEST_F(ViewToolbarTest, OtherThreadsStoreValuesButLeaveTheStrip) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    ControlKit::WpfPopupWnd* popup = PopupOf(manager);
    std::thread worker([manager] {
        manager->SetRenderType(3);
        manager->SetDisplayScale(20);
        manager->SetToolbarProjection(5);
        manager->SetToolbarButtonVisible(2, false);
    });
    worker.join();
    EXPECT_EQ(manager->GetRenderType(), 3);
    EXPECT_EQ(manager->GetDisplayScale(), 20);
    EXPECT_EQ(popup->GetRenderType(), 0);
    EXPECT_EQ(popup->GetProjection(), 1);
    EXPECT_TRUE(popup->IsToggleButtonVisible(ToggleButton::ZoomAll));
}

TEST_F(ViewToolbarTest, WithoutScaleExportTheScaleListIsEmpty) {
    class NoScales final : public KorvaneController {
    public:
        void* GetDocument() const override { return nullptr; }
        void* GetViewContext() const override { return nullptr; }
        std::shared_ptr<IStwExport> GetScaleExport() const override { return nullptr; }
        std::shared_ptr<IMenuAction> GetCurrentMenuAction() const override { return nullptr; }
        const CConvertHotKey* GetHotKeyConverter() const override { return nullptr; }
    } noScales;
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    ControlKit::WpfPopupWnd* popup = PopupOf(manager);
    EXPECT_FALSE(popup->ComboBoxItems(int(ToggleButton::DisplayScale)).isEmpty());
    KorvaneController* before = KorvaneController::SetInstance(&noScales);
    manager->InitScales();
    KorvaneController::SetInstance(before);
    EXPECT_TRUE(popup->ComboBoxItems(int(ToggleButton::DisplayScale)).isEmpty());
}

TEST_F(ViewToolbarTest, PickingNoSectionWhileOneIsShownTurnsSectionsOff) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(manager->Toolbar());
    ControlKit::WpfPopupWnd* popup = toolbar->Popup();
    manager->SetCurrentSection(2, 1);
    EXPECT_EQ(popup->GetSectionSelector()->CurrentSectionId(), 2);
    // Entries: none, three sections, a separator, pick in the model.
    EXPECT_EQ(popup->GetSectionSelector()->count(), 6);
    popup->SetToggleButtonVisibility(ToggleButton::ClipBox, false);
    const auto commands = RecordCommands();
    popup->GetSectionSelector()->NoSelectionCommand();
    EXPECT_TRUE(popup->IsToggleButtonVisible(ToggleButton::ClipBox));
    ASSERT_EQ(commands->size(), 1u);
    EXPECT_EQ(int((*commands)[0]), GetWinIDFromEventID(53));
    EXPECT_EQ(toolbar->CurrentArchSectionId(), KorvaneWpfControls::TopCoreViewToolbar::SectionOffId);
}

TEST_F(ViewToolbarTest, FocusOfTheStripReachesThePane) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(manager->Toolbar());
    ASSERT_TRUE(toolbar->ExposureSpin());
    QTest::mouseClick(toolbar->ExposureSpin(), Qt::LeftButton);
    ASSERT_TRUE(WaitFor([&] { return m_pane->ToolbarHasFocus(); }));
    QTest::keyClick(toolbar->ExposureSpin(), Qt::Key_Escape);
    ASSERT_TRUE(WaitFor([&] { return !m_pane->ToolbarHasFocus(); }));
    EXPECT_EQ(QApplication::focusWidget(), m_pane);
}

} // namespace

namespace {

TEST_F(ViewToolbarTest, PlanLayoutOffersItsDrawModes) {
    ExpectPopups();
    ModelViewState plan = m_pane->State();
    plan.displayMode = ViewPanes::DisplayMode::PlanPlot;
    m_pane->SetState(plan);
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    ControlKit::WpfPopupWnd* popup = PopupOf(manager);
    EXPECT_FALSE(popup->IsToggleButtonVisible(ToggleButton::Projections));
    EXPECT_TRUE(popup->IsToggleButtonVisible(ToggleButton::RenderType));
    const QStringList modes = popup->ComboBoxItems(int(ToggleButton::RenderType));
    ASSERT_EQ(modes.size(), 2);
    EXPECT_EQ(modes[0], QStringLiteral("As drawn"));
    EXPECT_EQ(modes[1], QStringLiteral("As printed"));
    const auto commands = RecordCommands();
    Choose(popup, ToggleButton::RenderType, 1);
    ASSERT_TRUE(WaitFor([&] { return !commands->empty(); }));
    EXPECT_EQ(int(commands->back()), GetWinIDFromEventID(30473));
    // The render type itself stays: the choice is a draw mode.
    EXPECT_EQ(manager->GetRenderType(), 0);
}

TEST_F(ViewToolbarTest, FailedWindowCreationIsTracedAndLeavesNoWindow) {
    std::vector<std::string> traced;
    const QTR_TraceSink before = QTR_SetTraceSink([&traced](int category, int level, std::string_view text) {
        if (category == 10 && level == 15)
            traced.emplace_back(text);
    });
    // A parent window that shows no widget cannot hold the strip's window.
    const win::HWND native =
        win::CreateNativeWindow(QStringLiteral("Native"), QString(), nullptr, {}, win::RECT{0, 0, 400, 300});
    const std::shared_ptr<ITevWpfToolbar> manager =
        VQ_InterfaceManager::CreateShared<OBJID_WpfAssistantToolbar>();
    manager->Init(native, m_pane, m_pane);
    manager->Show(Margin, Margin, EdgeTop);
    QTR_SetTraceSink(before);
    EXPECT_FALSE(manager->IsShown());
    ASSERT_EQ(traced.size(), 1u);
    EXPECT_EQ(traced[0], "ERROR: HwndSourceWrapper threw an expection.\n");
    win::DestroyWindow(native);
}

} // namespace

namespace {

TEST_F(ViewToolbarTest, MainStripShowsTheHostsShortcutsInTooltips) {
    ControlKit::WpfPopupWnd* main = PopupOf(Strip<OBJID_WpfTopCoreToolbar>());
    EXPECT_EQ(main->ButtonWidget(ToggleButton::ZoomAll)->toolTip(),
              QStringLiteral("Zoom all (Ctrl+Shift+A)"));
    EXPECT_EQ(main->ButtonWidget(ToggleButton::Grid)->toolTip(), QStringLiteral("Grid"));
    ControlKit::WpfPopupWnd* preview = PopupOf(Strip<OBJID_WpfUniDataToolbar>(15));
    EXPECT_EQ(preview->ButtonWidget(ToggleButton::ZoomAll)->toolTip(), QStringLiteral("Zoom all"));
}

} // namespace

namespace {

TEST_F(ViewToolbarTest, LayoutsArriveInOrderAndAnEmptyListEmptiesThem) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    ControlKit::WpfPopupWnd* popup = PopupOf(manager);
    const std::vector<std::wstring> layouts{L"Ground floor", L"Section A-A"};
    manager->InitLayouts(&layouts);
    EXPECT_EQ(popup->ComboBoxItems(int(ToggleButton::Layouts)),
              (QStringList{QStringLiteral("Ground floor"), QStringLiteral("Section A-A")}));
    EXPECT_TRUE(popup->IsToggleButtonVisible(ToggleButton::Layouts));
    const std::vector<std::wstring> none;
    manager->InitLayouts(&none);
    EXPECT_TRUE(popup->ComboBoxItems(int(ToggleButton::Layouts)).isEmpty());
    EXPECT_FALSE(popup->IsToggleButtonVisible(ToggleButton::Layouts));
}

} // namespace

namespace {

TEST_F(ViewToolbarTest, DisplayModesChooseTheButtonsThatApply) {
    ModelViewState schematic = m_pane->State();
    schematic.displayMode = ViewPanes::DisplayMode::Schematic;
    m_pane->SetState(schematic);
    ControlKit::WpfPopupWnd* popup = PopupOf(Strip<OBJID_WpfTopCoreToolbar>());
    for (const ToggleButton hidden :
         {ToggleButton::Grid, ToggleButton::Hatching, ToggleButton::Layers, ToggleButton::Openings,
          ToggleButton::ClipBox, ToggleButton::Dimensions, ToggleButton::Sections, ToggleButton::Navigation,
          ToggleButton::RenderType, ToggleButton::Camera, ToggleButton::RenderSettings})
        EXPECT_FALSE(popup->IsToggleButtonVisible(hidden)) << int(hidden);
    for (const ToggleButton shown :
         {ToggleButton::Projections, ToggleButton::DisplayScale, ToggleButton::ZoomAll})
        EXPECT_TRUE(popup->IsToggleButtonVisible(shown)) << int(shown);
    EXPECT_EQ(popup->ToggleButtonTooltip(ToggleButton::DisplayScale),
              QStringLiteral("Scale of the schematic view"));

    // Back to normal: with one navigation for all views the grid and hatching buttons stay away.
    SetUnifiedNavigationEnabled(true);
    ModelViewState normal = m_pane->State();
    normal.displayMode = ViewPanes::DisplayMode::Normal;
    m_pane->SetState(normal);
    m_managers[0]->UpdateToolbarProperties(m_pane);
    SetUnifiedNavigationEnabled(false);
    EXPECT_FALSE(popup->IsToggleButtonVisible(ToggleButton::Grid));
    EXPECT_FALSE(popup->IsToggleButtonVisible(ToggleButton::Hatching));
    EXPECT_TRUE(popup->IsToggleButtonVisible(ToggleButton::Sections));
    EXPECT_TRUE(popup->IsToggleButtonVisible(ToggleButton::RenderType));
    EXPECT_EQ(popup->ToggleButtonTooltip(ToggleButton::DisplayScale), QStringLiteral("Display scale"));
}

TEST_F(ViewToolbarTest, ChosenLayoutReachesTheCallbackCentre) {
    ExpectPopups();
    auto layouts = std::make_shared<std::vector<int>>();
    TevKor_CallbackCenter::Instance().Register<MainViewToolbarChanged>(
        [seen = std::weak_ptr<std::vector<int>>(layouts)](int layout) {
            if (const auto s = seen.lock())
                s->push_back(layout);
        });
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    const std::vector<std::wstring> names{L"Ground floor", L"First floor"};
    manager->InitLayouts(&names);
    Choose(PopupOf(manager), ToggleButton::Layouts, 1);
    EXPECT_EQ(*layouts, std::vector<int>{1});
}

} // namespace

namespace {

TEST_F(ViewToolbarTest, TypedExposureIsTakenAsItStands) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfTopCoreToolbar>();
    auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(manager->Toolbar());
    KorvaneWpfControls::KorvaneEditBox* box = toolbar->ExposureSpin();
    ASSERT_TRUE(box);
    manager->SetExposure(1.0);
    const auto type = [box](const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    type(QStringLiteral("2.3"));
    ASSERT_TRUE(WaitFor([&] { return m_pane->State().exposure == 2.3; }));
    EXPECT_DOUBLE_EQ(manager->GetExposure(), 2.3);
    // Within 0.01 of the stored value nothing changes and nothing is sent.
    const auto commands = RecordCommands();
    type(QStringLiteral("2.305"));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(manager->GetExposure(), 2.3);
    EXPECT_TRUE(commands->empty());
}

} // namespace

namespace {

TEST_F(ViewToolbarTest, AssistantStripFollowsTheInteractionOption) {
    CWPFToolbarManager* manager = Strip<OBJID_WpfAssistantToolbar>();
    ControlKit::WpfPopupWnd* popup = PopupOf(manager);
    EXPECT_FALSE(popup->IsToggleButtonVisible(ToggleButton::Projections));
    for (const int option : {1, 2, 0}) {
        ViewPanes::CMDIPropertiesServices::SetUserOption(option);
        manager->UpdateToolbarProperties(m_pane);
        EXPECT_EQ(popup->GetToggleButtonStatus(ToggleButton::Interaction), option != 0) << option;
    }
    const auto commands = RecordCommands();
    Click(popup, ToggleButton::ZoomAll);
    ASSERT_TRUE(WaitFor([&] { return !commands->empty(); }));
    EXPECT_EQ(int(commands->back()), GetWinIDFromEventID(44));
}

} // namespace
