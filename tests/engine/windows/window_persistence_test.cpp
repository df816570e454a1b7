/*
 * Opens real dialogs and checks that their place and size survive a close and reopen through XML
 * files in the persistence store. A test typically plants a file with Stored and WriteFile, opens
 * a dialog whose container id names that file, then looks at the loaded setting, the window's
 * geometry and the bytes left after Close. The store's root, the debug flag reader and the timing
 * sections outlive a single test, so the fixture empties the folder first and the timing test puts
 * back what it changed. SettingOf yields a setting while a window is followed and null once it has
 * closed.
 */
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/korvane_dialog.h"

#include "engine/startup/korvane_process_state.h"
#include "services/diagnostics/perf_count_helper.h"
#include "services/diagnostics/window_debug_menu_flag.h"
#include "services/persistence/korvane_persistence.h"
#include "services/persistence/window_setting_xml.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/border.h"
#include "platform/ui/designer_properties.h"
#include "platform/win/monitors.h"
#include "platform/win/native_path.h"

#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace KorvaneWpfControls {
namespace {

using WpfGuiPersistence::KorvanePersistence;
using WpfGuiPersistence::WindowPositioningModes;

// The store's root is set once a process (by the first test that asks for it, maybe another file's), so
// every test here uses its own container ids below whatever root the store took.
QString Root() {
    static QTemporaryDir dir;
    // The store gets a Windows path with backslashes and a trailing one, whatever separator the
    // host system uses.
    KorvanePersistence::InitializeRootPath(QDir::toNativeSeparators(dir.path()).replace(u'/', u'\\') +
                                           QLatin1Char('\\'));
    // Read back from the store instead of taken from dir, because an earlier caller may already
    // have fixed another root. The result uses the host's separators and ends in a slash, so tests
    // can append a relative file name directly.
    return win::NativePath(KorvanePersistence::Get_KorvaneUserLocalPath() +
                           KorvanePersistence::Get_PersistenceSubfolderName()) +
           QLatin1Char('/');
}

// Builds file contents with the store's own writer, so planted files follow its format. The uid
// inside is "x" whatever the file is called, and the tests still expect the values to load: the
// file is found by its path.
QByteArray Stored(double left, double top, double width, double height) {
    WpfGuiPersistence::WindowSetting s;
    s.ContainerUid = QStringLiteral("x");
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
    s.Dpi = win::GetDpiForSystem();
    return WpfGuiPersistence::WindowSettingXml::Write(s).value();
}

// ASSERT_TRUE leaves just this helper, not the calling test, and needs the void return type. The
// QFile closes at the end of the scope, so the bytes are on disk before a window is opened.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A missing file and an empty one both give an empty array; where the difference matters, tests
// ask QFile::exists.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class WindowPersistenceTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        KorvaneProcessState::SwitchOnMaskForApplicationTest(); // the host counts as running
        // Qt's offscreen platform warns that it cannot raise windows when a dialog is shown;
        // without this line that expected message would be unannounced.
        ExpectWarning(QStringLiteral("does not support raise"));
        m_root = Root();
        // Paths that climb out of the store ("root/../x") resolve only when the store's folder exists,
        // which it does once any earlier test of the process has stored a window.
        // The store's folder is shared by the process: windows stored by earlier tests (or earlier runs of
        // these) are gone, so each test starts from an empty store.
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
    }
    // Shows a dialog that restores and saves both place and size under the given id. The
    // properties are set before Show, so the stored state is known when the window first appears.
    std::unique_ptr<KorvaneDialog> Open(const QString& id) {
        auto dialog = std::make_unique<KorvaneDialog>();
        KorvanePersistence::SetContainerUid(*dialog, id);
        KorvanePersistence::SetWindowPositioningMode(*dialog, WindowPositioningModes::Persistent);
        KorvanePersistence::SetWindowSizingMode(*dialog, true);
        KorvanePersistence::SetWindowSizeAsDefault(*dialog, true);
        auto* content = new QWidget;
        content->setMinimumSize(50, 40);
        dialog->SetContent(content);
        dialog->Show();
        return dialog;
    }
    QString m_root;
};

TEST_F(WindowPersistenceTest, ReopensWhereItWasLeft) {
    const QString file = m_root + QStringLiteral("Walls/Wall_7_1.xml");
    // The offscreen screen is 800 x 800: a window stays inside it.
    WriteFile(file, Stored(120, 90, 640, 400));
    auto dialog = Open(QStringLiteral("Walls\\Wall_7_1"));
    // This pointer is used only while the dialog is open; after a completed Close the same lookup
    // gives null.
    const auto* loaded = KorvanePersistence::Instance().SettingOf(dialog.get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Left, 120) << ReadFile(file).toStdString();
    EXPECT_TRUE(loaded->IsDesiredScreenPositionAndSizeValid);
    // No request is left waiting after Show, so the position was applied during Show and pos() can
    // be checked at once.
    EXPECT_FALSE(CWPFWindowHelper::instance().HasDeferredRequest(dialog.get())) << "placement did not start";
    EXPECT_EQ(dialog->pos(), QPoint(120, 90)) << dialog->pos().x() << " size " << dialog->width();
    // The frame geometry may follow later through window system events, hence the wait.
    ASSERT_TRUE(formloom::test::WaitFor([&] { return dialog->frameGeometry().topLeft() == QPoint(120, 90); }))
        << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y();
    // The stored width and height describe the whole frame, not the client area.
    EXPECT_EQ(dialog->frameGeometry().size(), QSize(640, 400));

    // The new place keeps the window within 800 x 800: 100 + 640 = 740 and 150 + 400 = 550. A
    // place beyond the edge could be corrected and blur what is tested.
    dialog->move(100, 150);
    ASSERT_TRUE(
        formloom::test::WaitFor([&] { return dialog->frameGeometry().topLeft() == QPoint(100, 150); }));
    dialog->Close();
    // The file is read straight after Close, so saving must be finished when Close returns.
    const auto saved = WpfGuiPersistence::WindowSettingXml::Read(ReadFile(file));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Left, 100);
    EXPECT_EQ(saved->Top, 150);
    EXPECT_EQ(saved->Width, 640);

    // The first dialog object still exists here, but it is closed and no longer followed, so the
    // same id can be opened again.
    auto again = Open(QStringLiteral("Walls\\Wall_7_1"));
    const auto* reread = KorvanePersistence::Instance().SettingOf(again.get());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Left, 100) << ReadFile(file).toStdString();
    EXPECT_TRUE(reread->IsDesiredScreenPositionAndSizeValid);
    EXPECT_TRUE(
        formloom::test::WaitFor([&] { return again->frameGeometry().topLeft() == QPoint(100, 150); }));
    again->Close();
}

TEST_F(WindowPersistenceTest, CancelledCloseKeepsFollowingTheWindow) {
    const QString file = m_root + QStringLiteral("Cancelled.xml");
    auto dialog = Open(QStringLiteral("Cancelled"));
    bool cancel = true;
    // The handler captures cancel by reference, so the later assignment changes the answer without
    // a second subscription.
    dialog->Closing.Subscribe([&](ui::CancelEventArgs& args) { args.cancel = cancel; });
    dialog->Close();
    // A refused close must neither save nor drop the setting; otherwise the window would stay open
    // with its later moves lost.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_NE(KorvanePersistence::Instance().SettingOf(dialog.get()), nullptr);
    cancel = false;
    dialog->Close();
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(KorvanePersistence::Instance().SettingOf(dialog.get()), nullptr);
}

TEST_F(WindowPersistenceTest, BrokenOrUnwritableFilesKeepDefaultsAndTheOldFile) {
    // A truncated file: the window gets the defaults.
    const QString truncated = m_root + QStringLiteral("Truncated.xml");
    // Keeps just the first 60 bytes, so the XML breaks off before its end.
    WriteFile(truncated, Stored(300, 300, 500, 500).left(60));
    auto first = Open(QStringLiteral("Truncated"));
    const auto* setting = KorvanePersistence::Instance().SettingOf(first.get());
    ASSERT_NE(setting, nullptr);
    // The file's values were 300, so 0 and 48 show that nothing from the broken file was taken
    // over.
    EXPECT_EQ(setting->Left, 0);
    EXPECT_EQ(setting->Top, 48);
    first->Close();

    // The target cannot be replaced (a folder stands in its place): nothing changes there.
    const QString locked = m_root + QStringLiteral("Locked.xml");
    QDir().mkpath(locked);
    auto second = Open(QStringLiteral("Locked"));
    second->Close();
    EXPECT_TRUE(QFileInfo(locked).isDir());
}

TEST_F(WindowPersistenceTest, AnIdLeavingTheFolderReadsAndWritesNothing) {
    // This file lies beside the store's folder, so the cleaning in SetUp does not remove it;
    // WriteFile overwrites a leftover.
    WriteFile(m_root + QStringLiteral("../Escaped.xml"), Stored(10, 10, 100, 100));
    const QByteArray before = ReadFile(m_root + QStringLiteral("../Escaped.xml"));
    // The ids try a parent step, a rooted path and a detour: "a/../../Escaped" enters a, leaves
    // it, then climbs one level above the root and would reach the planted file.
    for (const QString& id :
         {QStringLiteral("..\\Escaped"), QStringLiteral("\\Escaped"), QStringLiteral("a/../../Escaped")}) {
        auto dialog = Open(id);
        const auto* setting = KorvanePersistence::Instance().SettingOf(dialog.get());
        ASSERT_NE(setting, nullptr);
        // The planted file has Left 10, so 0 means the defaults were used.
        EXPECT_EQ(setting->Left, 0) << id.toStdString() << " was read";
        dialog->Close();
    }
    EXPECT_EQ(ReadFile(m_root + QStringLiteral("../Escaped.xml")), before);
}

TEST_F(WindowPersistenceTest, LoadingAWindowsStateIsOneTimingSectionWhileTimingIsOn) {
    WpfGuiHelpers::WindowDebugMenuFlag::SetReader([] { return 1; });
    auto& timing = WpfGuiHelpers::PerfCountHelper::instance();
    // Drops sections gathered by earlier windows, so a count of 1 can come only from the dialog
    // opened next.
    timing.ResetAll();
    auto dialog = Open(QStringLiteral("Timed"));
    const auto sections = timing.ExistingSections();
    const bool found = std::any_of(sections.begin(), sections.end(), [](const auto& section) {
        // Open sets several persistence properties and then shows the dialog, yet the load must be
        // timed once, not once per property.
        return section->Name() == QLatin1String("OnContainerWindowInitialized()") &&
               section->AccumulationsCount() == 1;
    });
    EXPECT_TRUE(found);
    dialog->Close();
    timing.ResetAll();
    // The reader is static and would keep timing switched on for later tests.
    WpfGuiHelpers::WindowDebugMenuFlag::SetReader({});
}

TEST_F(WindowPersistenceTest, ADesignToolShowsWindowsWithoutStoredState) {
    const QString file = m_root + QStringLiteral("Designed.xml");
    WriteFile(file, Stored(130, 70, 300, 200));
    const QByteArray before = ReadFile(file);
    KorvaneDialog dialog;
    // Design mode is switched on before any persistence property is set, so those setters already
    // see it.
    ui::DesignerProperties::SetIsInDesignMode(dialog, true);
    dialog.SetContent(new QWidget);
    KorvanePersistence::SetContainerUid(dialog, QStringLiteral("Designed"));
    KorvanePersistence::SetWindowPositioningMode(dialog, WindowPositioningModes::Persistent);
    dialog.Show();
    EXPECT_EQ(KorvanePersistence::Instance().SettingOf(&dialog), nullptr) << "nothing is followed";
    EXPECT_FALSE(CWPFWindowHelper::instance().HasDeferredRequest(&dialog));
    dialog.move(200, 220);
    dialog.Close();
    EXPECT_EQ(ReadFile(file), before) << "nothing is written";
    // Nor is a misplaced window property refused there.
    ui::Border element;
    // A Border is not a window, so the property is refused with an exception until the element
    // itself is marked as being in design mode.
    EXPECT_THROW(KorvanePersistence::SetWindowSizingMode(element, true), runtime::ArgumentException);
    ui::DesignerProperties::SetIsInDesignMode(element, true);
    EXPECT_NO_THROW(KorvanePersistence::SetWindowSizingMode(element, true));
}

} // namespace

// Initialisation ends before the id is known, so the load has to be triggered by the property
// setters. The placement then waits as a deferred request and is carried out once the dialog is
// shown.
TEST_F(WindowPersistenceTest, AContainerIdGivenAfterInitialisationStillLoads) {
    const QString file = m_root + QStringLiteral("Late.xml");
    WriteFile(file, Stored(130, 70, 300, 200));
    KorvaneDialog dialog;
    dialog.BeginInit();
    dialog.EndInit();
    ASSERT_TRUE(dialog.IsInitialized());
    KorvanePersistence::SetContainerUid(dialog, QStringLiteral("Late"));
    KorvanePersistence::SetWindowPositioningMode(dialog, WindowPositioningModes::Persistent);
    const auto* loaded = KorvanePersistence::Instance().SettingOf(&dialog);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Left, 130);
    // The window is not shown yet, so the loaded position can only be queued here.
    EXPECT_TRUE(CWPFWindowHelper::instance().HasDeferredRequest(&dialog));
    dialog.SetContent(new QWidget);
    dialog.Show();
    EXPECT_TRUE(formloom::test::WaitFor([&] { return dialog.frameGeometry().topLeft() == QPoint(130, 70); }))
        << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y();
    dialog.Close();
}

} // namespace KorvaneWpfControls
