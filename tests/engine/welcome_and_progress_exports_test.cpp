// The welcome-screen and progress-bar exports over the host's dialog and progress libraries: the real
// windows they drive, and what they answer without those libraries.

#include "engine/dialogs/welcome_screen_library.h"
#include "include/formloom/welcome_and_progress_exports.h"
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include "include/tevkor/registry_access.h"
#include "platform/win/registry.h"
#include "platform/win/window_handles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

using namespace formloom::test;

// A regular expression for two warnings of the offscreen platform, which can neither raise a
// window nor pass on its size hints.
const QString OffscreenLimits = QStringLiteral("does not support (raise|propagateSizeHints)");

// Hidden windows are found too, so a null result means that the window is gone or was never
// created, not just that it is out of sight. The tests use it for both questions.
QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// Passes a null window on as a null result, so a caller can check the child alone. The search goes
// down through all levels of children.
template <class T> T* Child(QWidget* window, const QString& name) {
    return window ? window->findChild<T*>(name) : nullptr;
}

// The window must not be null here. The text has to match exactly, and the first match wins.
QPushButton* Button(QWidget* window, const QString& text) {
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Gives each test a parent window that records the commands the welcome screen sends it. The main
// window is shared by all tests of the process, so the fixture keeps its handle but does not
// destroy it.
class WelcomeScreenTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_main = StartedFramework();
        m_parent = win::CreateNativeWindow(QStringLiteral("WelcomeParent"), QString(), nullptr,
                                           [this](win::HWND, win::UINT message, win::WPARAM w, win::LPARAM) {
                                               // The command id is the low word of the first
                                               // parameter; the high word is masked off so that it
                                               // cannot change the recorded number.
                                               if (message == win::WM_COMMAND)
                                                   m_commands.push_back(int(w & 0xFFFF));
                                               return win::LRESULT(0);
                                           });
    }
    void TearDown() override {
        // The screen is closed first, while its parent still exists. The edition and the library
        // name are set through free functions and outlast the fixture, so both go back to their
        // usual values for the next test.
        CloseWelcomeScreen();
        SetPellandorVersion(0);
        SetWelcomeScreenLibrary(QStringLiteral("TevKor_DialogLibrary"));
        win::DestroyWindow(m_parent);
        FormloomTest::TearDown();
    }
    win::HWND m_main = nullptr;
    win::HWND m_parent = nullptr;
    std::vector<int> m_commands;
};

TEST_F(WelcomeScreenTest, TheExportsDriveOneWelcomeScreen) {
    ExpectWarning(OffscreenLimits);
    // The recent projects come from where the host keeps them.
    win::HKEY key = nullptr;
    // The list has to be stored before the screen is shown, because its entries are checked
    // without any later refresh.
    ASSERT_EQ(win::RegCreateKeyW(win::HKEY_CURRENT_USER, L"Software\\Tevrand\\Korvane\\Welcome", &key),
              win::ERROR_SUCCESS);
    const std::wstring recent = L"Villa Nord;Depot West";
    // The size is given in bytes and includes the terminating null: 21 characters plus one make 22
    // units of wchar_t.
    win::RegSetValueExW(key, L"Recent", 0, win::REG_SZ, reinterpret_cast<const win::BYTE*>(recent.c_str()),
                        win::DWORD((recent.size() + 1) * sizeof(wchar_t)));
    win::RegCloseKey(key);

    EXPECT_FALSE(IsWelcomeScreenActive());
    // Parent and registry path are set before the screen exists, so it finds both when it is
    // built.
    SetWelcomeScreenParent(m_parent);
    SetWelcomeScreenRegistryPath(L"Software\\Tevrand\\Korvane\\Welcome", L"Recent");
    ShowWelcomeScreenOnInit(400, 300, true, 0, L"Architects");
    QWidget* screen = TopLevel(QStringLiteral("welcomeScreen"));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(WaitFor([&] { return IsWelcomeScreenActive(); }));
    auto* projects = Child<QListWidget>(screen, QStringLiteral("recentProjects"));
    ASSERT_TRUE(projects);
    // The stored text is split at the semicolon and keeps its order, so item 1 is the second
    // project.
    ASSERT_EQ(projects->count(), 2);
    EXPECT_EQ(projects->item(1)->text(), QStringLiteral("Depot West"));
    EXPECT_TRUE(Child<QAbstractButton>(screen, QStringLiteral("connectLink"))->isEnabled());

    // While the host loads at start-up nothing can be opened.
    SetKorvaneLoadProgress(40, L"Loading libraries");
    QPushButton* newProject = Button(screen, QStringLiteral("New project"));
    ASSERT_TRUE(newProject);
    // A progress of 40 keeps the button disabled, and 100 enables it again. The two values come
    // through different exports, which shows that both act on the same loading state.
    EXPECT_FALSE(newProject->isEnabled());
    EXPECT_EQ(screen->findChild<QProgressBar*>()->value(), 40);
    SetProgressInfoStep(100, L"Ready");
    EXPECT_TRUE(newProject->isEnabled());
    QTest::mouseClick(newProject, Qt::LeftButton);

    AddWelcomeScreenInfo(L"New hatchings", 4711, 0);
    auto* infos = Child<QListWidget>(screen, QStringLiteral("welcomeInfos"));
    ASSERT_EQ(infos->count(), 1);
    // The signal is emitted directly, so the check does not depend on which mouse or key gesture
    // the platform's style takes as an activation.
    Q_EMIT infos->itemActivated(infos->item(0));
    // Both commands are awaited together, as they may reach the parent only when the event loop
    // runs. The button sends its fixed number, and the info entry sends the 4711 it was added
    // with.
    ASSERT_TRUE(WaitFor([&] { return m_commands.size() == 2; }));
    EXPECT_EQ(m_commands[0], 57600);
    EXPECT_EQ(m_commands[1], 4711);

    // Hiding keeps the window and showing brings the same one back, while closing removes it, so
    // the lookup by name then gives null.
    WelcomeScreenHide();
    EXPECT_FALSE(IsWelcomeScreenActive());
    WelcomeScreenShow();
    EXPECT_TRUE(WaitFor([&] { return IsWelcomeScreenActive(); }));
    // Every call reached the same screen through instances of its own.
    EXPECT_EQ(TopLevel(QStringLiteral("welcomeScreen")), screen);
    CloseWelcomeScreen();
    EXPECT_FALSE(TopLevel(QStringLiteral("welcomeScreen")));
    EXPECT_FALSE(IsWelcomeScreenActive());
}

TEST_F(WelcomeScreenTest, TheReducedEditionHasNoConnectLink) {
    // The edition is set before the screen is created, because the link's state is checked
    // straight after creation. Creating alone does not show the window.
    SetPellandorVersion(1);
    CreateWelcomeScreen(400, 300, L"");
    QWidget* screen = TopLevel(QStringLiteral("welcomeScreen"));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_FALSE(Child<QAbstractButton>(screen, QStringLiteral("connectLink"))->isEnabled());
}

TEST_F(WelcomeScreenTest, AModalScreenWaitsUntilItIsClosed) {
    ExpectWarning(OffscreenLimits);
    CreateWelcomeScreen(400, 300, L"");
    bool closedFromLoop = false;
    // The modal call returns only after the screen is closed, so the closing is queued beforehand
    // and runs inside its loop. The flag becomes true only if the screen was active at that
    // moment, which also proves that the call really waited.
    QTimer::singleShot(50, [&] {
        closedFromLoop = IsWelcomeScreenActive();
        CloseWelcomeScreen();
    });
    ShowWelcomeScreenModal();
    EXPECT_TRUE(closedFromLoop);
    EXPECT_FALSE(IsWelcomeScreenActive());
}

TEST_F(WelcomeScreenTest, WithoutTheDialogLibraryNothingHappens) {
    // The name is replaced before the first call, so each export below meets the missing library.
    // None may fail loudly, and the modal call must come back at once.
    SetWelcomeScreenLibrary(QStringLiteral("TevKor_NoSuchDialogLibrary"));
    ShowWelcomeScreenOnInit(400, 300, false, 1, L"");
    SetKorvaneLoadProgress(50, L"Loading");
    AddWelcomeScreenInfo(L"News", 1, 0);
    ShowWelcomeScreenModal();
    EXPECT_FALSE(IsWelcomeScreenActive());
    EXPECT_FALSE(TopLevel(QStringLiteral("welcomeScreen")));
    // A modal window disables its owner, so a failed modal call must not leave the main window
    // disabled.
    EXPECT_TRUE(win::IsWindowEnabled(m_main));
}

// Here the library is available but no screen was created. These calls act on an existing screen
// and must not create one as a side effect.
TEST_F(WelcomeScreenTest, WithoutAScreenTheCallsDoNothing) {
    WelcomeScreenHide();
    WelcomeScreenShow();
    ChangeWelcomeScreenToModal();
    SetProgressInfo(L"Nothing to show");
    EXPECT_FALSE(IsWelcomeScreenActive());
    EXPECT_FALSE(TopLevel(QStringLiteral("welcomeScreen")));
}

class ProgressBarTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_main = StartedFramework();
    }
    win::HWND m_main = nullptr;
};

TEST_F(ProgressBarTest, ABarIsStartedSteppedCancelledAndDestroyed) {
    ExpectWarning(OffscreenLimits);
    int id = 0;
    // The bar gets four steps, and its id comes back through the reference. Each later call names
    // the bar by that id.
    ASSERT_TRUE(StartWPFProgressBar(4, id, L"Reading walls", L"Import", true, true));
    EXPECT_GT(id, 0);
    QWidget* window = TopLevel(QStringLiteral("progressBarWindow"));
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Import"));
    // The exported handle belongs to the very widget found by name, not to some wrapper around it.
    EXPECT_EQ(win::WindowFromWidget(window), GetWPFPProgressbarHwnd());
    EXPECT_TRUE(StepWPFProgressBar(1, id, L"Reading slabs"));
    EXPECT_EQ(window->findChild<QProgressBar*>()->value(), 1);
    EXPECT_TRUE(SetWPFPProgressBarAdditionalInfo(L"12 of 40", id));

    QTest::mouseClick(Button(window, QStringLiteral("Cancel")), Qt::LeftButton);
    // A step that gives false is how the caller learns of the cancelling; the window itself stays
    // until it is destroyed.
    EXPECT_FALSE(StepWPFProgressBar(1, id, L"Reading roofs"));
    // A reset starts again, no longer cancelled and without a cancel button.
    EXPECT_TRUE(ResetWPFProgressBarResetProgressBar(2, id, L"Writing", false, L"Export"));
    EXPECT_TRUE(StepWPFProgressBar(1, id, L""));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Export"));
    EXPECT_FALSE(Button(window, QStringLiteral("Cancel"))->isVisible());

    EXPECT_TRUE(DestroyWPFProgressBar(id));
    EXPECT_FALSE(TopLevel(QStringLiteral("progressBarWindow")));
    // The id is spent after the first destroy, so further calls with it give false instead of
    // reaching another bar.
    EXPECT_FALSE(DestroyWPFProgressBar(id));
    EXPECT_FALSE(StepWPFProgressBar(1, id, L""));
    EXPECT_FALSE(GetWPFPProgressbarHwnd());
    // A bar without any steps is refused.
    EXPECT_FALSE(StartWPFProgressBar(0, id, L"", L"", false, true));
}

TEST_F(ProgressBarTest, WithoutTheProgressLibraryEveryCallGivesFalse) {
    // Only one name of the default set is replaced, and in a binder of the test's own, so the
    // other libraries can still be found.
    CZuvaduVadovezerBinder::LibraryNames names = CZuvaduVadovezerBinder::DefaultLibraryNames();
    names[std::size_t(CZuvaduVadovezerBinder::Library::ProgressAndMessages)] =
        QStringLiteral("TevKor_NoSuchProgress.dll");
    CZuvaduVadovezerBinder binder(names);
    // A value no started bar would have, so that any write to the id shows.
    int id = -7;
    EXPECT_FALSE(binder.Progress_StartProgressBar(3, L"", id, L"", true, true));
    EXPECT_EQ(id, -7); // only the library writes the id
    EXPECT_FALSE(binder.Progress_MakeStep(1, 1, L""));
    EXPECT_FALSE(binder.Progress_DestroyProgressBar(1));
    EXPECT_FALSE(binder.Progress_GetProgressbarHwnd());
    EXPECT_FALSE(binder.Progress_ProgressBarAdditionalInfo(L"", id));
    EXPECT_FALSE(binder.Progress_ResetProgressBar(3, 1, L"", true, L""));
    EXPECT_FALSE(binder.Progress_CreateWpfProgressBar());
    EXPECT_FALSE(binder.IsLoaded(CZuvaduVadovezerBinder::Library::ProgressAndMessages));
    // One missing library does not keep the binder from loading another.
    EXPECT_TRUE(binder.IsLoaded(CZuvaduVadovezerBinder::Library::Hostcore));
    EXPECT_TRUE(win::IsWindowEnabled(m_main));
}

} // namespace
