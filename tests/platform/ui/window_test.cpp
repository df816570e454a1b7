/*
 * Covers the life of a window, from loading through refusable closing to modal results, and the
 * link between a button and its command. The modal tests share a small dialog whose Run queues an
 * action, enters ShowDialog and hands back its result, so the action executes inside the blocking
 * call. Events are recorded in lists, because their order and absence matter as much as their
 * presence.
 */
#include "platform/runtime/exceptions.h"
#include "platform/ui/button.h"
#include "platform/ui/relay_command.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/text_box.h"
#include "platform/ui/window.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"

#include <QTest>
#include <QTimer>

namespace {

using formloom::test::FormloomTest;

class WindowTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
    }
};

// A dialog with a text box, an OK (default) and a Cancel button.
struct Dialog {
    ui::Window window;
    ui::TextBox* box = new ui::TextBox;
    ui::Button* ok = new ui::Button(QStringLiteral("_OK"));
    ui::Button* cancel = new ui::Button(QStringLiteral("Cancel"));
    Dialog() {
        auto* panel = new ui::StackPanel;
        panel->AddChild(box);
        panel->AddChild(ok);
        panel->AddChild(cancel);
        window.SetContent(panel);
        // Only OK gets a click handler that sets a result. The cancel button relies on IsCancel
        // alone to end the dialog with false.
        ok->SetValue(ui::Button::IsDefaultProperty, true);
        cancel->SetValue(ui::Button::IsCancelProperty, true);
        // The handler keeps the address of this object, so a Dialog must stay where it was built
        // and not be copied.
        ok->Click.Subscribe([this] { window.SetDialogResult(true); });
    }
    // Runs `keys` once the dialog is up, then returns what ShowDialog returned.
    std::optional<bool> Run(const std::function<void()>& whenShown) {
        // Has to be queued before ShowDialog, which blocks until the dialog ends; the timer then
        // fires in the modal loop. The window as context object drops the call if the window is
        // destroyed first.
        QTimer::singleShot(0, &window, [this, whenShown] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
            // Puts the focus in the text box, so Enter and Escape have to find the default and
            // cancel buttons from there.
            box->setFocus();
            whenShown();
        });
        return window.ShowDialog();
    }
};

TEST_F(WindowTest, ClosingCanBeCancelledAndClosedFollowsOnlyARealClose) {
    ui::Window window;
    // The markup must come back unchanged as the window title, without being interpreted or
    // stripped.
    window.SetValue(ui::Window::TitleProperty, QStringLiteral("<b>Plain</b>"));
    std::vector<QString> events;
    // Captured by reference, so one handler can refuse the first close and allow the next.
    bool refuse = true;
    window.Closing.Subscribe([&](ui::CancelEventArgs& a) {
        events.push_back(QStringLiteral("closing"));
        a.cancel = refuse;
    });
    window.Closed.Subscribe([&] { events.push_back(QStringLiteral("closed")); });
    window.Loaded.Subscribe([&] { events.push_back(QStringLiteral("loaded")); });
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("<b>Plain</b>"));
    // Qt's close and the window's own Close both ask through Closing. The refused attempt leaves
    // one "closing" without a "closed"; the accepted one adds both, and the third call adds
    // nothing.
    window.close(); // the frame's close button
    EXPECT_TRUE(window.isVisible());
    refuse = false;
    window.Close();
    EXPECT_FALSE(window.isVisible());
    window.Close(); // a second close does nothing
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("loaded"), QStringLiteral("closing"),
                                            QStringLiteral("closing"), QStringLiteral("closed")}));
}

TEST_F(WindowTest, DestroyingTheOwnerEndsAModalWindowWithoutAskingIt) {
    // A host main window that is no widget, and a modal dialog owned by its handle, as a dialog whose owner
    // the native side gave.
    const win::HWND owner = win::CreateNativeWindow(QStringLiteral("Owner"), QString(), nullptr, {});
    Dialog d;
    // The native handle is created before the dialog is shown, because the owner has to be set on
    // it first.
    const win::HWND dialogHandle = win::CreateWindowForWidget(&d.window);
    ASSERT_TRUE(win::SetWindowOwner(dialogHandle, owner));
    std::vector<QString> events;
    d.window.Closing.Subscribe([&](ui::CancelEventArgs& a) {
        events.push_back(QStringLiteral("closing"));
        a.cancel = true; // a dialog that refuses to close is taken down all the same
    });
    d.window.Closed.Subscribe([&] { events.push_back(QStringLiteral("closed")); });
    // The owner is destroyed from within the modal loop, so Run can return only if that also ends
    // the dialog. No result was set, hence nullopt, and "closing" is absent from the list because
    // the handler was not asked.
    EXPECT_EQ(d.Run([&] { EXPECT_TRUE(win::DestroyWindow(owner)); }), std::nullopt);
    EXPECT_FALSE(d.window.isVisible());
    EXPECT_FALSE(win::IsWindow(dialogHandle));
    EXPECT_EQ(events, std::vector<QString>{QStringLiteral("closed")});
}

TEST_F(WindowTest, ShowDialogReturnsTheResultOfEnterEscapeAndTheButtons) {
    {
        Dialog d;
        // Enter in the box presses the default button, whose Click handler sets true. ShowDialog
        // then returns that value.
        EXPECT_EQ(d.Run([&] { QTest::keyClick(d.box, Qt::Key_Return); }), std::optional<bool>(true));
    }
    {
        Dialog d;
        EXPECT_EQ(d.Run([&] { QTest::keyClick(d.box, Qt::Key_Escape); }), std::optional<bool>(false));
    }
    {
        Dialog d;
        EXPECT_EQ(d.Run([&] { QTest::mouseClick(d.cancel, Qt::LeftButton); }), std::optional<bool>(false));
        EXPECT_FALSE(d.window.isVisible());
    }
    {
        // Closing without a result gives none; a cancelled close keeps the dialog up.
        Dialog d;
        int attempts = 0;
        // The comparison binds before the assignment: attempt 1 gives cancel = true, attempt 2
        // gives false and lets the dialog end.
        d.window.Closing.Subscribe([&](ui::CancelEventArgs& a) { a.cancel = ++attempts == 1; });
        EXPECT_EQ(d.Run([&] {
            d.window.close();
            EXPECT_TRUE(d.window.isVisible());
            d.window.close();
        }),
                  std::nullopt);
        EXPECT_EQ(attempts, 2);
    }
    {
        Dialog d;
        d.window.Show();
        // A window that is already shown cannot be turned into a modal one.
        EXPECT_THROW(d.window.ShowDialog(), runtime::InvalidOperationException);
        d.window.Close();
    }
}

TEST_F(WindowTest, ButtonsFollowTheirCommandsCanExecute) {
    // The command reads this variable through a reference each time it is asked, so the test can
    // change the answer later.
    bool allowed = false;
    QVariant ran;
    auto command = std::make_shared<ui::RelayCommand>([&](const QVariant& p) { ran = p; },
                                                      [&](const QVariant&) { return allowed; });
    ui::Window window;
    auto* button = new ui::Button(QStringLiteral("Save && _close"));
    window.SetContent(button);
    button->SetValue(ui::ButtonBase::CommandParameterProperty, 7);
    button->SetValue(ui::ButtonBase::CommandProperty, std::shared_ptr<ui::ICommand>(command));
    // Each ampersand is doubled so that Qt shows it literally, two becoming four, and the
    // underscore becomes Qt's single ampersand for the access key.
    EXPECT_EQ(button->text(), QStringLiteral("Save &&&& &close"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->autoDefault());
    allowed = true;
    // Changing the variable tells the button nothing; this call makes it ask the command again.
    command->RaiseCanExecuteChanged();
    EXPECT_TRUE(button->isEnabled());
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(button, Qt::LeftButton);
    // The click passes the button's CommandParameter to the command, not the button's text or
    // state.
    EXPECT_EQ(ran, QVariant(7));
    // IsEnabled false wins over a command that can run.
    button->SetValue(ui::FrameworkElement::IsEnabledProperty, false);
    EXPECT_FALSE(button->isEnabled());
    window.Close();
}

} // namespace
