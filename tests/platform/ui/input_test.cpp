/*
 * Follows keyboard, mouse and focus input through real, shown windows. Simulated Qt events are
 * turned into routed events, which handlers on the window, the panel and the text boxes observe on
 * their way down and up. Focus has two sides: the keyboard is in one place at a time, while each
 * window remembers its own focused element. Tests that send input need the window active and the
 * focus settled first, so they wait for both.
 */
#include "platform/ui/focus_manager.h"
#include "platform/ui/input_event_args.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/mouse.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/text_box.h"
#include "platform/ui/window.h"
#include "tests/fixture/test_fixture.h"

#include <QTest>

namespace {

using formloom::test::FormloomTest;
using formloom::test::WaitFor;

class InputTest : public FormloomTest {
protected:
    // Runs before each test, so the standard types are registered before any control is built, and
    // registering must bear being repeated within one process.
    void SetUp() override {
        FormloomTest::SetUp();
        ui::RegisterStandardTypes();
    }
};

// A window with a panel and two text boxes, shown and active.
struct Form {
    ui::Window window;
    // The controls are handed over to the window's tree in the constructor; Form keeps plain
    // pointers for access and deletes none of them.
    ui::StackPanel* panel = new ui::StackPanel;
    ui::TextBox* first = new ui::TextBox;
    ui::TextBox* second = new ui::TextBox;
    Form() {
        panel->AddChild(first);
        panel->AddChild(second);
        window.SetContent(panel);
    }
    void Show() {
        window.Show();
        window.Activate();
        // ASSERT_TRUE needs a void function, which is why this is not in the constructor. A
        // failure leaves Show only; the calling test continues.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST_F(InputTest, PreviewTunnelsAndBubbleRisesAndAHandledPreviewKeepsTheKeyFromTheTextBox) {
    Form form;
    form.Show();
    ui::Keyboard::Focus(form.first);
    ASSERT_TRUE(WaitFor([&] { return form.first->hasFocus(); }));
    std::vector<QString> order;
    // Builds a handler that writes its label followed by x, or by ? for another key, so "box "
    // gives "box x". The label is kept as a pointer and must be a literal.
    auto log = [&order](const char* what) {
        return [&order, what](ui::FrameworkElement&, ui::KeyEventArgs& a) {
            order.push_back(QString::fromLatin1(what) + QLatin1Char(a.key == ui::Key::X ? 'x' : '?'));
        };
    };
    using Handler = std::function<void(ui::FrameworkElement&, ui::KeyEventArgs&)>;
    form.window.AddHandler<ui::KeyEventArgs>(ui::Keyboard::PreviewKeyDownEvent,
                                             Handler(log("window-preview ")));
    form.panel->AddHandler<ui::KeyEventArgs>(ui::Keyboard::PreviewKeyDownEvent,
                                             Handler(log("panel-preview ")));
    form.first->AddHandler<ui::KeyEventArgs>(ui::Keyboard::KeyDownEvent, Handler(log("box ")));
    form.window.AddHandler<ui::KeyEventArgs>(ui::Keyboard::KeyDownEvent, Handler(log("window ")));
    // The preview event goes from the window down to the panel, then the key event rises from the
    // box to the window. No handler marks it handled, so the box also inserts the letter.
    QTest::keyClick(form.first, Qt::Key_X);
    EXPECT_EQ(order,
              (std::vector<QString>{QStringLiteral("window-preview x"), QStringLiteral("panel-preview x"),
                                    QStringLiteral("box x"), QStringLiteral("window x")}));
    EXPECT_EQ(form.first->Text(), QStringLiteral("x"));

    // The panel swallows the key in the preview: the text box never sees it, and only handlers that ask
    // for handled events hear the bubbling event.
    order.clear();
    // Added after the panel's logging handler, which therefore still writes its entry before the
    // event is marked handled.
    form.panel->AddHandler<ui::KeyEventArgs>(
        ui::Keyboard::PreviewKeyDownEvent,
        Handler([](ui::FrameworkElement&, ui::KeyEventArgs& a) { a.handled = true; }));
    // The final true asks for handled events too. The earlier "box " and "window " handlers did
    // not ask, so they stay silent and the list has three entries instead of five.
    form.window.AddHandler<ui::KeyEventArgs>(ui::Keyboard::KeyDownEvent, Handler(log("handled-too ")), true);
    QTest::keyClick(form.first, Qt::Key_X);
    // Still a single x: had the second key press come through, the text would be "xx".
    EXPECT_EQ(form.first->Text(), QStringLiteral("x"));
    EXPECT_EQ(order,
              (std::vector<QString>{QStringLiteral("window-preview x"), QStringLiteral("panel-preview x"),
                                    QStringLiteral("handled-too x")}));
    form.window.Close();
}

TEST_F(InputTest, MouseButtonsCarryTheButtonAndClickCountFromTheDeepestElement) {
    Form form;
    form.Show();
    std::vector<std::pair<ui::MouseButton, int>> downs;
    int doubles = 0;
    ui::FrameworkElement* source = nullptr;
    using Handler = std::function<void(ui::FrameworkElement&, ui::MouseButtonEventArgs&)>;
    // Listens on the window, so a press on a text box has to bubble up to it. The final true makes
    // sure that a press handled on the way is still counted.
    form.window.AddHandler<ui::MouseButtonEventArgs>(
        ui::Mouse::MouseDownEvent, Handler([&](ui::FrameworkElement&, ui::MouseButtonEventArgs& a) {
            downs.emplace_back(a.changedButton, a.clickCount);
            // The source names the element that was hit, not the window on which the handler sits.
            source = a.source;
        }),
        true);
    form.window.AddHandler<ui::MouseButtonEventArgs>(
        ui::Mouse::MouseDoubleClickEvent, Handler([&](ui::FrameworkElement&, ui::MouseButtonEventArgs& a) {
            // Adds 1 for the right button and 0 for another one, so a wrong button shows up as a
            // missing count.
            doubles += a.changedButton == ui::MouseButton::Right;
        }));
    QTest::mouseClick(form.second, Qt::RightButton);
    QTest::mouseDClick(form.second, Qt::RightButton); // the second press of a double click
    EXPECT_EQ(source, form.second);
    // The plain click gives the entry with count 1. The double click adds only its second press,
    // with count 2, and raises the double click event once.
    EXPECT_EQ(downs, (std::vector<std::pair<ui::MouseButton, int>>{{ui::MouseButton::Right, 1},
                                                                   {ui::MouseButton::Right, 2}}));
    EXPECT_EQ(doubles, 1);
    form.window.Close();
}

TEST_F(InputTest, EachWindowKeepsItsLogicalFocusWhileTheKeyboardMovesOn) {
    Form a;
    Form b;
    a.Show();
    ui::Keyboard::Focus(a.second);
    ASSERT_TRUE(WaitFor([&] { return a.second->hasFocus(); }));
    EXPECT_TRUE(a.second->GetValue(ui::FrameworkElement::IsKeyboardFocusedProperty));
    // The panel has no keyboard focus of its own; the property is true because a descendant has
    // it.
    EXPECT_TRUE(a.panel->GetValue(ui::FrameworkElement::IsKeyboardFocusWithinProperty));
    EXPECT_EQ(ui::FocusManager::GetFocusedElement(a.window), a.second);

    int lostLogical = 0;
    // Subscribed after a.second got the focus, so any count would come from the second window
    // taking the keyboard.
    a.second->AddHandler(ui::FocusManager::LostFocusEvent,
                         [&](ui::FrameworkElement&, ui::RoutedEventArgs&) { ++lostLogical; });
    b.Show();
    ui::Keyboard::Focus(b.first);
    ASSERT_TRUE(WaitFor([&] { return b.first->hasFocus(); }));
    // Only the keyboard left the first window; its logical focus stays.
    EXPECT_FALSE(a.second->GetValue(ui::FrameworkElement::IsKeyboardFocusedProperty));
    EXPECT_FALSE(a.panel->GetValue(ui::FrameworkElement::IsKeyboardFocusWithinProperty));
    // Three properties differ here: the two keyboard ones are cleared when the other window takes
    // over, while IsFocused follows the logical focus and stays true.
    EXPECT_TRUE(a.second->GetValue(ui::FrameworkElement::IsFocusedProperty));
    EXPECT_EQ(ui::FocusManager::GetFocusedElement(a.window), a.second);
    EXPECT_EQ(ui::FocusManager::GetFocusedElement(b.window), b.first);
    EXPECT_EQ(ui::Keyboard::FocusedElement(), b.first);
    EXPECT_EQ(lostLogical, 0);
    // Within a window, a tab moves both.
    QTest::keyClick(b.first, Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([&] { return b.second->hasFocus(); }));
    EXPECT_EQ(ui::FocusManager::GetFocusedElement(b.window), b.second);
    // Inside one window there is a single logical focus, so giving it to b.second takes it from
    // b.first.
    EXPECT_FALSE(b.first->GetValue(ui::FrameworkElement::IsFocusedProperty));
    a.window.Close();
    b.window.Close();
}

TEST_F(InputTest, FocusOutReasonsDecideWhetherLogicalFocusLeaves) {
    struct {
        Qt::FocusReason reason;
        // True when the keyboard is only lent out, as to another window, a popup or a menu bar.
        // Moves by tab, mouse or any other cause listed here take the logical focus along.
        bool keeps;
    } cases[] = {{Qt::ActiveWindowFocusReason, true}, {Qt::PopupFocusReason, true},
                 {Qt::MenuBarFocusReason, true},      {Qt::TabFocusReason, false},
                 {Qt::MouseFocusReason, false},       {Qt::OtherFocusReason, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ui::FocusManager::FocusOutKeepsLogicalFocus(c.reason), c.keeps) << int(c.reason);
    EXPECT_EQ(ui::KeyFromQt(Qt::Key_Return), ui::Key::Enter);
    // Qt reports the same code for both plus keys handled here; only the second argument turns it
    // into Add.
    EXPECT_EQ(ui::KeyFromQt(Qt::Key_Plus), ui::Key::Other);
    EXPECT_EQ(ui::KeyFromQt(Qt::Key_Plus, true), ui::Key::Add);
    EXPECT_EQ(ui::KeyFromQt(Qt::Key_F5), ui::Key::F5);
}

} // namespace
