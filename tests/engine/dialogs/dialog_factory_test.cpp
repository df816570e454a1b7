/*
 * Checks how the dialog factory turns a GUID or a pair of module and class names into a native
 * controller, and what it does when it cannot. Small window, palette and button classes are
 * registered under a module name during static initialisation, so the factory can create them by
 * name. Before each test the fixture writes a table of known dialogs, makes it the source and then
 * creates the factory. The factory hands out raw controller pointers, which the tests own through
 * unique_ptr and query for the object they present. One test skips the factory and builds
 * controllers directly from dialog objects.
 */
#include "engine/dialogs/dialog_creation.h"
#include "engine/dialogs/dialog_native_controller.h"
#include "engine/dialogs/well_known_dialogs.h"
#include "engine/windows/i_korvane_wpf_dialog.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "platform/runtime/module_registration.h"
#include "platform/ui/button.h"
#include "platform/ui/user_control.h"
#include "platform/ui/window.h"
#include "tests/engine/dialogs/dialog_road_fixture.h"

#include <QFile>

#include <memory>

namespace factory_tests {

// A plain window: the window strategy.
class PlainWindow : public ui::Window {
    Q_OBJECT
};
// A second window class, to tell which class a GUID created.
class OtherWindow : public ui::Window {
    Q_OBJECT
};
// A palette content: it gets the palette strategy.
class PaletteContent : public ui::UserControl {
    Q_OBJECT
};
// An element that is neither a window nor a palette content.
class Stray : public ui::Button {
    Q_OBJECT
};
// A framework dialog that is no element: it is presented by what GetGUIObject gives.
class Headless : public QObject, public KorvaneWpfControls::IKorvaneWpfDialog {
    Q_OBJECT
public:
    // Hands out whatever the test stored, without owning it; null stands for a dialog that has
    // nothing to present.
    QObject* GetGUIObject() override { return shown; }
    ITevNativeDataMarshaller* GetNativeDataMarshaller() override { return nullptr; }
    bool WantsKeyboardMsgWhenModeless(unsigned) override { return false; }
    QObject* shown = nullptr;
};

// The registered names start with FactoryTests, while the C++ namespace is factory_tests, so
// requests use the first spelling and class names read from the meta object the second. Headless
// is missing here because the tests construct it themselves.
void RegisterTypes(runtime::ModuleRegistrar& registrar) {
    registrar.AddType<PlainWindow>(QStringLiteral("FactoryTests"), QStringLiteral("PlainWindow"));
    registrar.AddType<OtherWindow>(QStringLiteral("FactoryTests"), QStringLiteral("OtherWindow"));
    registrar.AddType<PaletteContent>(QStringLiteral("FactoryTests"), QStringLiteral("PaletteContent"));
    registrar.AddType<Stray>(QStringLiteral("FactoryTests"), QStringLiteral("Stray"));
}
const runtime::ModuleRegistration s_module{"FactoryTests.Module", &RegisterTypes};

namespace {

// In the table the last eight bytes are written as two hexadecimal digits each, so eight ones
// become 0101-010101010101. A change here needs the same change in the table text.
constexpr GUID kKnown{0x11111111, 0x1111, 0x1111, {1, 1, 1, 1, 1, 1, 1, 1}};
constexpr GUID kKnownBroken{0x22222222, 0x2222, 0x2222, {2, 2, 2, 2, 2, 2, 2, 2}};
// Absent from the table, so creation depends on what was registered with the factory.
constexpr GUID kRegistered{0x33333333, 0x3333, 0x3333, {3, 3, 3, 3, 3, 3, 3, 3}};
constexpr GUID kUnknown{0x44444444, 0x4444, 0x4444, {4, 4, 4, 4, 4, 4, 4, 4}};

using Controller = IKorvaneWpfDialogNativeController;

class DialogFactoryTest : public dialog_road::DialogRoadTest {
protected:
    void SetUp() override {
        DialogRoadTest::SetUp();
        const QString table = TempPath(QStringLiteral("well_known.tsv"));
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file begins with a UTF-8 byte order mark directly before the comment sign. Of the
        // three rows after the header, one has no valid GUID and one names a class that is not
        // registered; the latter still counts as a row, which makes the expected size 2.
        file.write("\xEF\xBB\xBF# GUID\tmodule\tclass\n"
                   "{11111111-1111-1111-0101-010101010101}\tFactoryTests.Module\tFactoryTests.PlainWindow\n"
                   "{22222222-2222-2222-0202-020202020202}\tFactoryTests.Module\tFactoryTests.Missing\n"
                   "not a guid\tFactoryTests.Module\tFactoryTests.PlainWindow\n");
        // Closing flushes the buffered text, so the table is complete on disk before it becomes
        // the source.
        file.close();
        WellKnownDialogs::SetSource(table);
        factory.reset(VQ_InterfaceManager::CreateInstance<OBJID_WpfDialogFactory>());
        ASSERT_TRUE(factory);
    }
    void TearDown() override {
        // The source is static and outlives the fixture, so it is reset here before the base class
        // tears down; otherwise the next user of the table would still be pointed at this
        // temporary file.
        WellKnownDialogs::SetSource(QString());
        DialogRoadTest::TearDown();
    }
    // The class of the dialog a controller presents; empty for none.
    static QString ClassOf(const std::unique_ptr<Controller>& controller) {
        QObject* shown = DialogNativeController::GetGuiObjectPresentation(controller.get());
        return shown ? QString::fromUtf8(shown->metaObject()->className()) : QString();
    }
    std::unique_ptr<ITevWpfDialogFactory> factory;
};

TEST_F(DialogFactoryTest, TheTableIsFinalAndComesBeforeTheRegisteredDialogs) {
    ASSERT_EQ(WellKnownDialogs::Table().size(), 2u) << "the malformed row is skipped";
    // Registering a GUID that the table already holds is accepted but has no effect on creation:
    // the table's PlainWindow appears below, not the OtherWindow registered here.
    EXPECT_TRUE(factory->RegisterWpfDialog(kKnown, L"FactoryTests.Module", L"FactoryTests.OtherWindow"));
    EXPECT_TRUE(
        factory->RegisterWpfDialog(kKnownBroken, L"FactoryTests.Module", L"FactoryTests.OtherWindow"));
    EXPECT_EQ(ClassOf(std::unique_ptr<Controller>(factory->CreateWpfDialog(kKnown))),
              QStringLiteral("factory_tests::PlainWindow"));
    ExpectWarning(QStringLiteral("couldn't load FactoryTests.Missing"));
    EXPECT_EQ(std::unique_ptr<Controller>(factory->CreateWpfDialog(kKnownBroken)), nullptr)
        << "a table row whose class cannot be created does not fall back to the registration";
}

TEST_F(DialogFactoryTest, RegisteringTwiceKeepsTheSecondAndAnUnknownGuidGivesNull) {
    EXPECT_TRUE(factory->RegisterWpfDialog(kRegistered, L"FactoryTests.Module", L"FactoryTests.PlainWindow"));
    EXPECT_TRUE(factory->RegisterWpfDialog(kRegistered, L"FactoryTests.Module", L"FactoryTests.OtherWindow"));
    // The registration serves both ways of creating: this one goes through CreateWpfPalette
    // although the registered class is a window.
    EXPECT_EQ(ClassOf(std::unique_ptr<Controller>(factory->CreateWpfPalette(kRegistered))),
              QStringLiteral("factory_tests::OtherWindow"));
    EXPECT_EQ(std::unique_ptr<Controller>(factory->CreateWpfDialog(kUnknown)), nullptr);
}

TEST_F(DialogFactoryTest, TheStrategyFollowsWhatPresentsTheDialog) {
    // By names from a worker thread: a window gets the window strategy and can be shown and hidden.
    std::unique_ptr<Controller> window;
    // The lambda stores the controller in a variable of the test's thread. The module name carries
    // a .dll ending here that the registration does not have, and the class must be found all the
    // same.
    dialog_road::Worker worker([&] {
        window.reset(factory->CreateWpfDialog(L"FactoryTests.Module.dll", L"FactoryTests.PlainWindow"));
        if (window) {
            window->Show(nullptr, nullptr);
            window->Hide();
        }
    });
    // The worker has to be finished before the test's thread reads the controller that the lambda
    // wrote.
    ASSERT_TRUE(worker.Finish());
    ASSERT_TRUE(window);
    EXPECT_EQ(ClassOf(window), QStringLiteral("factory_tests::PlainWindow"));
    EXPECT_FALSE(window->Close()) << "only a framework dialog is closed by its controller";
    window.reset();

    std::unique_ptr<Controller> palette(
        factory->CreateWpfPalette(L"FactoryTests.Module", L"FactoryTests.PaletteContent"));
    ASSERT_TRUE(palette) << "a user control gets the palette strategy";
    EXPECT_EQ(ClassOf(palette), QStringLiteral("factory_tests::PaletteContent"));
    EXPECT_FALSE(palette->Show(nullptr, nullptr)) << "no palette content base, no palette manager";
    palette.reset();
    // Stray can be created but fits no strategy, whereas FactoryTests.Nothing below fails earlier,
    // when its class is looked up. Both give null, so the two warnings tell the cases apart.
    ExpectWarning(QStringLiteral("Cannot create DialogController Strategy for unknown type of"));
    EXPECT_EQ(
        std::unique_ptr<Controller>(factory->CreateWpfDialog(L"FactoryTests.Module", L"FactoryTests.Stray")),
        nullptr);
    ExpectWarning(QStringLiteral("couldn't load FactoryTests.Nothing"));
    EXPECT_EQ(std::unique_ptr<Controller>(
                  factory->CreateWpfDialog(L"FactoryTests.Module", L"FactoryTests.Nothing")),
              nullptr);
}

TEST_F(DialogFactoryTest, ADialogThatIsNoElementIsPresentedByItsGuiObject) {
    Headless withWindow;
    PlainWindow shown;
    withWindow.shown = &shown;
    // The dialog itself is no window, so the controller must ask it for its GUI object, and that
    // object is what gets reported as presented.
    std::unique_ptr<DialogNativeController> controller = createDialogNativeController(&withWindow, true);
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->Init());
    EXPECT_EQ(DialogNativeController::GetGuiObjectPresentation(controller.get()), &shown);

    Headless withNothing;
    controller = createDialogNativeController(&withNothing, true);
    ASSERT_TRUE(controller) << "nothing to present still gets the window strategy";
    // With nothing to present, the controller exists but cannot be initialised, and showing it
    // modally returns 0 at once instead of waiting.
    EXPECT_FALSE(controller->Init());
    EXPECT_EQ(controller->ShowModal(nullptr), 0);

    PaletteContent page;
    withNothing.shown = &page;
    EXPECT_TRUE(createDialogNativeController(&withNothing, true)) << "a palette content gets a controller";
    // A bare QObject is neither an element nor a framework dialog, so unlike the empty Headless
    // above it gets no controller at all.
    QObject plain;
    EXPECT_EQ(createDialogNativeController(&plain, true), nullptr);
}

TEST_F(DialogFactoryTest, WithoutAFrameworkWindowThereIsNoTopDialogAndNoActiveOne) {
    EXPECT_EQ(std::unique_ptr<Controller>(factory->GetWeakControllerForTopDialog()), nullptr);
    EXPECT_FALSE(factory->IsAnyWpfDialogActive());
    // With no dialog active the answer is still true, so a caller cannot take it as a sign that a
    // dialog is there; IsAnyWpfDialogActive answers that.
    EXPECT_TRUE(factory->GetActiveDialogWantsKeyboardMsg(0x1B));
    EXPECT_EQ(factory->GetMainAppHwnd(), dialog_road::MainWindow());
}

} // namespace
} // namespace factory_tests

#include "dialog_factory_test.moc"
