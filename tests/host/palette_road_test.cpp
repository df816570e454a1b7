#include "host/app/framework_host.h"
#include "host/app/main_window.h"
#include "host/app/palette_manager.h"
#include "host/app/scenes/properties_scene.h"
#include "host/modules/palette_examples/palette_command.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "include/formloom/wpf_dialog_native_controller_options.h"
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/palette_host.h"
#include "platform/win/libraries.h"
#include "platform/win/messages.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"
#include "tests/host/host_road_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

using formloom::test::StartFrameworkOnce;
using formloom::test::WaitFor;

// The host main window as the framework knows it.
win::HWND FrameworkMainWindow() {
    const auto factory = VQ_InterfaceManager::CreateShared<OBJID_WpfDialogFactory>();
    return factory ? factory->GetMainAppHwnd() : nullptr;
}

bool Has(const std::vector<std::wstring>& events, const std::wstring& event) {
    return std::find(events.begin(), events.end(), event) != events.end();
}

class PaletteRoadTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
        StartFrameworkOnce();
        OpenWindow();
        command = host::NewPaletteCommand();
        ASSERT_TRUE(command);
    }
    void TearDown() override {
        command.reset();
        window.reset();
        FormloomTest::TearDown();
    }

    void OpenWindow() {
        window = std::make_unique<host::MainWindow>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    }

    QDockWidget* Dock(const wchar_t* container = szTevActiveFunctionPaletteContainerUUID) const {
        return window->Palettes()->ContainerDock(container);
    }
    template <class T>
    T* Find(const char* name, const wchar_t* container = szTevActiveFunctionPaletteContainerUUID) const {
        QDockWidget* dock = Dock(container);
        return dock ? dock->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    // The dialog bar's button showing `text` in a container.
    QAbstractButton* BarButton(const QString& text,
                               const wchar_t* container = szTevActiveFunctionPaletteContainerUUID) const {
        for (QAbstractButton* b : Dock(container)->findChildren<QAbstractButton*>()) {
            if (b->text() == text && b->isVisible())
                return b;
        }
        return nullptr;
    }
    // Whether the row captioned `caption` is shown.
    bool RowShown(const QString& caption) const {
        for (QLabel* label : Dock()->findChildren<QLabel*>()) {
            if (label->text() == caption)
                return label->isVisibleTo(Dock());
        }
        return false;
    }
    void Click(QWidget* widget) {
        ASSERT_TRUE(widget);
        // A container just shown lays its page out on the next turn of the event loop.
        const bool ready = WaitFor([&] {
            return widget->height() > 0 && widget->window()->rect().contains(
                                               widget->mapTo(widget->window(), widget->rect().center()));
        });
        ASSERT_TRUE(ready);
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    std::unique_ptr<host::MainWindow> window;
    std::shared_ptr<IPaletteCommand> command;
};

TEST_F(PaletteRoadTest, AModelessPaletteNavigatesWithBreadcrumbsAndBackAndClosesByItsDialogBar) {
    std::vector<std::wstring> told;
    command->SetEventListener([&](const std::wstring& event) { told.push_back(event); });
    ASSERT_TRUE(command->ShowModeless());
    ASSERT_TRUE(Dock() && Dock()->isVisible());
    EXPECT_EQ(Dock()->windowTitle(), QStringLiteral("Wall properties"));
    EXPECT_FALSE(Dock()->windowIcon().isNull()) << "the content's icon is the frame's";
    EXPECT_TRUE(Find<QToolButton>("breadcrumb0"));
    EXPECT_FALSE(Find<QToolButton>("breadcrumb1"));
    EXPECT_FALSE(Find<QToolButton>("stepBack")->isVisible());

    // The child page: a second breadcrumb and the back button; the frame keeps the master's title.
    Click(Find<QPushButton>("materialPage"));
    EXPECT_EQ(command->OpenPages(), 2);
    ASSERT_TRUE(Find<QToolButton>("breadcrumb1"));
    EXPECT_EQ(Find<QToolButton>("breadcrumb1")->text(), QStringLiteral("Material"));
    EXPECT_EQ(Find<QToolButton>("breadcrumb0")->parentWidget()->toolTip(),
              QStringLiteral("Wall properties\\Material"));
    EXPECT_TRUE(Find<QToolButton>("stepBack")->isVisible());
    EXPECT_EQ(Dock()->windowTitle(), QStringLiteral("Wall properties"));

    // A click on the first breadcrumb closes the page above it; the wall palette hears its child closed.
    Click(Find<QToolButton>("breadcrumb0"));
    EXPECT_EQ(command->OpenPages(), 1);
    EXPECT_FALSE(Find<QToolButton>("breadcrumb1"));
    EXPECT_TRUE(Has(command->Events(), L"closed WallMaterial"));
    EXPECT_TRUE(Has(command->Events(), L"closed WallMaterial child"));

    // Back does the same.
    Click(Find<QPushButton>("materialPage"));
    ASSERT_EQ(command->OpenPages(), 2);
    Click(Find<QToolButton>("stepBack"));
    EXPECT_EQ(command->OpenPages(), 1);
    EXPECT_TRUE(Find<QPushButton>("materialPage")->isVisible());

    // The view model renamed OK; its click closes the palette, and the empty container goes.
    Click(BarButton(QStringLiteral("Apply")));
    EXPECT_EQ(command->OpenPages(), 0);
    EXPECT_TRUE(Has(command->Events(), L"closed WallProperties"));
    EXPECT_EQ(told, command->Events()) << "the listener hears every event, in order";
    EXPECT_EQ(std::count(told.begin(), told.end(), L"opened WallMaterial"), 2);
    EXPECT_FALSE(Dock()->isVisible());
    EXPECT_EQ(window->Palettes()->GetPaletteOfContainer(szTevActiveFunctionPaletteContainerUUID), nullptr);
    EXPECT_TRUE(win::IsWindowEnabled(FrameworkMainWindow()));
}

TEST_F(PaletteRoadTest, TheSearchBoxFiltersTheCurrentContentAndClosingItShowsEverything) {
    ASSERT_TRUE(command->ShowModeless());
    auto* toggle = Find<QToolButton>("searchToggle");
    ASSERT_TRUE(toggle && toggle->isVisible());
    Click(toggle);
    QLineEdit* box = Find<QLineEdit>("searchBox");
    ASSERT_TRUE(box && box->isVisible());
    QTest::keyClicks(box, QStringLiteral("hei"));
    EXPECT_TRUE(RowShown(QStringLiteral("Height")));
    EXPECT_FALSE(RowShown(QStringLiteral("Thickness")));
    // Opening the child page closes the search; coming back shows every row.
    Click(toggle);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(RowShown(QStringLiteral("Thickness")));
    Click(BarButton(QStringLiteral("Apply")));
}

TEST_F(PaletteRoadTest, KeysAskTheFrameworkFirstThenThePalettesHandlerThenTheHost) {
    ASSERT_TRUE(command->ShowModeless());
    auto* thickness = Find<QLineEdit>("thickness");
    auto* bearing = Dock()->findChild<QCheckBox*>();
    ASSERT_TRUE(thickness && bearing);
    thickness->setFocus();
    ASSERT_TRUE(WaitFor([&] { return thickness->hasFocus(); }));
    thickness->selectAll();
    QTest::keyClicks(thickness, QStringLiteral("300 mm"));
    // A text box keeps its keys: the palette's F5 handler never hears it.
    QTest::keyClick(thickness, Qt::Key_F5);
    EXPECT_EQ(thickness->text(), QStringLiteral("300 mm"));
    // Elsewhere in the palette the handler takes F5 (resetting the thickness).
    bearing->setFocus();
    ASSERT_TRUE(WaitFor([&] { return bearing->hasFocus(); }));
    QTest::keyClick(bearing, Qt::Key_F5);
    EXPECT_EQ(thickness->text(), QStringLiteral("240 mm"));
    // Enter that the handler leaves moves the focus on to the next control.
    QTest::keyClick(bearing, Qt::Key_Return);
    EXPECT_TRUE(Find<QPushButton>("materialPage")->hasFocus());
    bearing->setFocus();
    ASSERT_TRUE(WaitFor([&] { return bearing->hasFocus(); }));
    // Escape, which the handler leaves alone, is the host's: it closes the palette.
    QTest::keyClick(bearing, Qt::Key_Escape);
    EXPECT_EQ(command->OpenPages(), 0);
    EXPECT_FALSE(Dock()->isVisible());
}

TEST_F(PaletteRoadTest, ContentSettingsAndTheContainersLayoutAreStoredAndRestored) {
    ExpectWarning(QStringLiteral("does not support raise"));
    ASSERT_TRUE(command->ShowModeless());
    auto* thickness = Find<QLineEdit>("thickness");
    ASSERT_TRUE(thickness);
    thickness->setFocus();
    thickness->selectAll();
    QTest::keyClicks(thickness, QStringLiteral("365 mm"));
    window->Palettes()->SetPaletteContainerFloating(szTevActiveFunctionPaletteContainerUUID, true);
    Click(BarButton(QStringLiteral("Apply")));
    ASSERT_EQ(command->OpenPages(), 0);

    // A new session: the container floats again and the content reads its thickness back.
    command.reset();
    window.reset();
    OpenWindow();
    command = host::NewPaletteCommand();
    ASSERT_TRUE(command->ShowModeless());
    ASSERT_TRUE(Find<QLineEdit>("thickness"));
    EXPECT_EQ(Find<QLineEdit>("thickness")->text(), QStringLiteral("365 mm"));
    EXPECT_TRUE(Dock()->isFloating());
    window->Palettes()->SetPaletteContainerFloating(szTevActiveFunctionPaletteContainerUUID, false);
    Click(BarButton(QStringLiteral("Apply")));
}

TEST_F(PaletteRoadTest, EveryWayOutOfAModalPaletteGivesTheMainWindowItsStateBack) {
    ExpectWarning(QStringLiteral("does not support raise"));
    const win::HWND main = FrameworkMainWindow();
    ASSERT_TRUE(main && win::IsWindowEnabled(main));
    const wchar_t* modal = szTevModalPaletteContainerUUID;
    bool disabledWhileShown = false;
    const auto whenShown = [&](const std::function<void()>& act) {
        QTimer::singleShot(0, [&, act] {
            const bool shown = WaitFor([&] {
                return Dock(modal) && Dock(modal)->isVisible() && BarButton(QStringLiteral("Apply"), modal);
            });
            EXPECT_TRUE(shown);
            if (!shown) {
                // Out of the loop whatever happened, so that the test ends.
                win::PostQuitMessage(0);
                return;
            }
            disabledWhileShown = !win::IsWindowEnabled(main);
            act();
        });
    };

    // Its dialog bar.
    whenShown([&] { Click(BarButton(QStringLiteral("Apply"), modal)); });
    EXPECT_EQ(command->ShowModal(), 1);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_TRUE(win::IsWindowEnabled(main));
    EXPECT_EQ(command->OpenPages(), 0);
    EXPECT_FALSE(Dock(modal)->isVisible());

    // The container's close button: a modal palette closes its contents.
    disabledWhileShown = false;
    whenShown([&] { Dock(modal)->close(); });
    EXPECT_EQ(command->ShowModal(), 1);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_TRUE(win::IsWindowEnabled(main));
    EXPECT_EQ(command->OpenPages(), 0);

    // WM_QUIT ends the loop and is posted again for the outer loop; the palette stays.
    whenShown([&] { win::PostQuitMessage(7); });
    EXPECT_EQ(command->ShowModal(), 1);
    EXPECT_TRUE(win::IsWindowEnabled(main));
    win::MSG quit{};
    ASSERT_TRUE(win::PeekMessageW(&quit, nullptr, win::WM_QUIT, win::WM_QUIT, win::PM_REMOVE));
    EXPECT_EQ(quit.wParam, 7u);
    Click(BarButton(QStringLiteral("Apply"), modal));
    EXPECT_EQ(command->OpenPages(), 0);

    // A main window that was disabled before stays so.
    win::EnableWindow(main, win::FALSE);
    whenShown([&] { Click(BarButton(QStringLiteral("Apply"), modal)); });
    EXPECT_EQ(command->ShowModal(), 1);
    EXPECT_FALSE(win::IsWindowEnabled(main));
    win::EnableWindow(main, win::TRUE);

    // Without a palette manager nothing shows, nothing is disabled and there is no result.
    ITevPaletteManager* manager = SetPaletteManagerInstance(nullptr);
    EXPECT_EQ(command->ShowModal(), 0);
    SetPaletteManagerInstance(manager);
    EXPECT_TRUE(win::IsWindowEnabled(main));
}

TEST_F(PaletteRoadTest, ThePropertyContainerHidesAroundAnotherDialogAndShowsAgain) {
    // What the height dialog of the level controls does with the property palette.
    const auto factory = VQ_InterfaceManager::CreateShared<OBJID_WpfDialogFactory>();
    std::unique_ptr<IKorvaneWpfDialogNativeController> controller(factory->CreateWpfPalette(
        L"Korvane.PaletteExamples", L"Korvane.PaletteExamples.WallPropertiesPalette"));
    ASSERT_TRUE(controller);
    WpfDialogNativeControllerOptions options;
    options.ShowOptions.PaletteContainerUuid = szTevPropertyPaletteContainerUUID;
    ASSERT_TRUE(controller->Show(nullptr, &options));
    QDockWidget* dock = Dock(szTevPropertyPaletteContainerUUID);
    ASSERT_TRUE(dock && dock->isVisible());
    ITevPaletteManager* manager = getPaletteManagerInstance();
    manager->ShowHidePaletteContainer(szTevPropertyPaletteContainerUUID, false, true);
    EXPECT_FALSE(dock->isVisible());
    manager->ShowHidePaletteContainer(szTevPropertyPaletteContainerUUID, true, true);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_TRUE(controller->Close());
    EXPECT_FALSE(dock->isVisible());
    // Showing again around a dialog does not bring back a container that was closed meanwhile.
    manager->ShowHidePaletteContainer(szTevPropertyPaletteContainerUUID, true, true);
    EXPECT_FALSE(dock->isVisible());
}

TEST_F(PaletteRoadTest, ThePropertiesSceneShowsTheWallPaletteWithItsMaterialPage) {
    std::unique_ptr<QWidget> scene = host::OpenPropertiesScene();
    ASSERT_TRUE(scene);
    auto* dock = static_cast<host::MainWindow*>(scene.get())
                     ->Palettes()
                     ->ContainerDock(szTevActiveFunctionPaletteContainerUUID);
    ASSERT_TRUE(dock && dock->isVisible());
    EXPECT_TRUE(dock->findChild<QToolButton*>(QStringLiteral("breadcrumb1")));
    scene.reset();
    EXPECT_EQ(getPaletteManagerInstance(), window->Palettes()) << "the scene's window hands the manager back";
}

} // namespace
