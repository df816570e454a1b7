/*
 * Checks who gets a key press when palettes have registered for keys. The fixture opens a real
 * window with a text box, a toggle button and a custom control, and the tests register fake
 * controllers whose focus answer they set by hand. Keys go in through the accessor's
 * HandleKeyDown, where the focused control's own claim wins over the palettes and the palettes are
 * then tried in registration order; the returned Result is compared. The registry is one shared
 * instance, so what a test registers must be taken out again before the controllers die.
 */
#include "bars/palettes/i_wants_key_down.h"
#include "bars/palettes/palette_key_down_registration.h"
#include "bars/palettes/palette_key_registration_accessor.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toggle_button.h"
#include "services/utilities/key_behaviours.h"
#include "tests/fixture/test_fixture.h"

#include <QVBoxLayout>
#include <QWidget>

namespace {

using WpfGuiHelpers::PaletteKeyDownRegistration;
using Result = IPaletteKeyRegistration::Result;

// Windows virtual key codes, the form in which HandleKeyDown takes a key; 0x74 is 116.
constexpr unsigned Enter = 13, Delete = 46, F5 = 0x74;

// A controller that only answers whether the focus is inside its palette.
class FocusOnlyController final : public IKorvaneWpfDialogNativeController {
public:
    // Set by the tests in place of real focus, so a palette can count as focused while Qt's focus
    // stays on a control of the test window.
    bool focused = false;
    bool IsFocusInDialog() override { return focused; }
    bool WriteData(const wchar_t*, const IDialogControllerData*) override { return false; }
    bool WriteData(const wchar_t*, void*) override { return false; }
    bool WriteData(const wchar_t*, const std::wstring&) override { return false; }
    bool WriteData(const wchar_t*, const wchar_t*) override { return false; }
    bool WriteData(const wchar_t*, double) override { return false; }
    bool WriteData(const wchar_t*, float) override { return false; }
    bool WriteData(const wchar_t*, int) override { return false; }
    bool WriteData(const wchar_t*, bool) override { return false; }
    void SetManagedDataContext(void*) override {}
    bool Init() override { return false; }
    HWND GetHWND() override { return nullptr; }
    ShowModalResult_t ShowModal(HWND) override { return eShowModalNoResult; }
    bool Show(HWND, WpfDialogNativeControllerOptions*) override { return false; }
    bool Hide() override { return false; }
    bool Close() override { return false; }
    bool UpdatePersistencyOnDemand() override { return false; }
    void EnableWindow(bool) override {}
    int RegisterEventHandler(const wchar_t*, IEventHandlerHelper*) override { return 0; }
    int RegisterEventHandler(const wchar_t*, void (*)(const wchar_t*)) override { return 0; }
    bool UnregisterEventHandler(int) override { return false; }
    bool CallMethod(const wchar_t*, ZuvaduVadovezerFunctionArgs*, IZuvaduVadovezerReturnValue*) override {
        return false;
    }
    bool ReadData(const wchar_t*, IZuvaduVadovezerReturnValue*) override { return false; }
    bool ReadData(const wchar_t*, void*&) override { return false; }
    bool ReadData(const wchar_t*, std::wstring&) override { return false; }
    bool ReadData(const wchar_t*, double&) override { return false; }
    bool ReadData(const wchar_t*, float&) override { return false; }
    bool ReadData(const wchar_t*, int&) override { return false; }
    bool ReadData(const wchar_t*, bool&) override { return false; }
    bool ReadDataWithUpdate(const wchar_t*, IDialogControllerData*) override { return false; }
    void SetFocus() override {}
};

// A control that keeps Delete only.
class DeleteKeeper : public QWidget, public WpfGuiHelpers::IWantsKeyDown {
public:
    DeleteKeeper() { setFocusPolicy(Qt::StrongFocus); }
    // Claims 46 and refuses the rest, so F5 pressed in this control goes on to the palettes.
    bool WantsKeyDown(unsigned keyId) const override { return keyId == Delete; }
};

class PaletteKeyRegistrationTest : public formloom::test::FormloomTest {
protected:
    // The window owns the widgets; keeper is made without a parent and gets one from addWidget.
    // The window must be active before a test body starts, since hasFocus() stays false in an
    // inactive window.
    void SetUp() override {
        FormloomTest::SetUp();
        ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        text = new ui::TextBox(window.get());
        button = new ui::ToggleButton(window.get());
        keeper = new DeleteKeeper();
        layout->addWidget(text);
        layout->addWidget(button);
        layout->addWidget(keeper);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(formloom::test::WaitFor([&] { return window->isActiveWindow(); }));
    }
    // The registry outlives the fixture while both controllers are its members, so they are taken
    // out here. This also runs for a controller that the test never registered.
    void TearDown() override {
        registry.ForgetController(&first);
        registry.ForgetController(&second);
        window.reset();
        FormloomTest::TearDown();
    }
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with the
    // wrong focus.
    void Focus(QWidget* w) {
        w->setFocus();
        ASSERT_TRUE(formloom::test::WaitFor([&] { return w->hasFocus(); }));
    }

    PaletteKeyDownRegistration& registry = PaletteKeyDownRegistration::Instance();
    WpfGuiHelpers::PaletteKeyRegistrationAccessor accessor;
    FocusOnlyController first, second;
    std::unique_ptr<QWidget> window;
    ui::TextBox* text = nullptr;
    ui::ToggleButton* button = nullptr;
    DeleteKeeper* keeper = nullptr;
};

TEST_F(PaletteKeyRegistrationTest, TheFocusedPaletteDecidesInRegistrationOrder) {
    // The count is compared with one taken first, because the shared instance need not be empty.
    const int before = registry.Count();
    registry.RegisterCallbackOnKeyDown(nullptr, [](unsigned) { return 1; });
    registry.RegisterHandlingOnKeyDownInCodeBehind(nullptr);
    EXPECT_EQ(registry.Count(), before) << "a null controller is ignored";

    std::vector<unsigned> heard;
    // A return of 1 means the key was handled; 0 leaves it.
    registry.RegisterCallbackOnKeyDown(&first, [&](unsigned key) {
        heard.push_back(key);
        return key == F5 ? 1 : 0;
    });
    registry.RegisterHandlingOnKeyDownInCodeBehind(&second);
    Focus(button);
    EXPECT_EQ(accessor.HandleKeyDown(F5), Result::NotInPalette) << "no palette has the focus";
    second.focused = true;
    EXPECT_EQ(accessor.HandleKeyDown(F5), Result::KeptByControl) << "code-behind handling";
    // Both palettes now report the focus, and the first wins because it registered earlier.
    first.focused = true;
    EXPECT_EQ(accessor.HandleKeyDown(F5), Result::Handled);
    EXPECT_EQ(accessor.HandleKeyDown(Enter), Result::NotInPalette)
        << "Enter the handler leaves, without a palette content, moves nothing";
    EXPECT_TRUE(button->hasFocus());
    // Four keys were sent but this handler heard two: the earlier F5 presses came while its
    // palette did not have the focus.
    EXPECT_EQ(heard, (std::vector<unsigned>{F5, Enter}));

    registry.UnregisterCallbackOnKeyDown(&first);
    // first.focused is still true here, so it is the removal that lets the second decide.
    EXPECT_EQ(accessor.HandleKeyDown(F5), Result::KeptByControl) << "the second decides now";
}

TEST_F(PaletteKeyRegistrationTest, ControlsThatKeepKeysWinOverThePalettes) {
    int asked = 0;
    // Counts the call and then yields 1, so a key that gets this far comes back as Handled.
    registry.RegisterCallbackOnKeyDown(&first, [&](unsigned) { return ++asked, 1; });
    first.focused = true;
    Focus(text);
    for (unsigned key : {Enter, Delete, F5, unsigned('A')})
        EXPECT_EQ(accessor.HandleKeyDown(key), Result::KeptByControl) << "a text box keeps every key";
    Focus(keeper);
    EXPECT_EQ(accessor.HandleKeyDown(Delete), Result::KeptByControl);
    EXPECT_EQ(accessor.HandleKeyDown(F5), Result::Handled);
    Focus(button);
    // The property is given a Qt key while HandleKeyDown is given 46, so the two have to be
    // brought to one form before they can match.
    button->SetValue(WpfGuiHelpers::KeyBehaviours::WantsKeyDownProperty, int(Qt::Key_Delete));
    EXPECT_EQ(accessor.HandleKeyDown(Delete), Result::KeptByControl) << "the key the control claims";
    EXPECT_EQ(accessor.HandleKeyDown(F5), Result::Handled);
    // These are the F5 presses in the keeper and on the button; the six kept keys never reached
    // the callback.
    EXPECT_EQ(asked, 2);
}

} // namespace
