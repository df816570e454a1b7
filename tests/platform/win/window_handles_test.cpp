/*
 * Checks window handles from both sides: windows made natively, and Qt widgets given a handle. The
 * native test follows an owner and its owned window through creation, resizing and destruction,
 * then puts the dead handle and null through the same calls. The widget tests send simulated input
 * and change geometry through the handle, then read the effect back from Qt. Between them they pin
 * ownership, input blocking, pixel scaling and the end of a handle's life.
 */
#include "platform/win/monitors.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

using formloom::test::FormloomTest;
using namespace win;

class WindowHandlesTest : public FormloomTest {};

TEST_F(WindowHandlesTest, StaleAndNullHandlesGiveNeutralAnswersAndAreNeverReused) {
    const HWND owner = CreateNativeWindow(QStringLiteral("Owner"), QString(), nullptr, {});
    // RECT holds edges, not a size: 10 to 110 and 20 to 70 make a window 100 wide and 50 high.
    const HWND first = CreateNativeWindow(QStringLiteral("Child"), QStringLiteral("Title"), owner, {},
                                          RECT{10, 20, 110, 70});
    EXPECT_EQ(GetParent(first), owner);
    EXPECT_EQ(GetWindow(first, GW_OWNER), owner);
    wchar_t text[16];
    // The count returned leaves out the terminating null: "Child" gives 5.
    EXPECT_EQ(GetClassNameW(first, text, 16), 5);
    EXPECT_EQ(QString::fromWCharArray(text), QStringLiteral("Child"));
    RECT rect;
    ASSERT_TRUE(GetWindowRect(first, &rect));
    EXPECT_EQ(rect.right - rect.left, 100);
    // SWP_NOMOVE makes the two zeros for the position ignored, so left stays 10 while the height
    // goes from 50 to 200.
    ASSERT_TRUE(SetWindowPos(first, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER));
    GetWindowRect(first, &rect);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.bottom - rect.top, 200);
    EXPECT_FALSE(EnableWindow(first, FALSE)); // was enabled
    EXPECT_TRUE(EnableWindow(first, TRUE));   // was disabled
    ASSERT_TRUE(DestroyWindow(owner));
    EXPECT_FALSE(IsWindow(first)); // as on Windows, an owned window goes with its owner
    EXPECT_EQ(GetParent(first), nullptr);
    const HWND second = CreateNativeWindow(QStringLiteral("Child"), QString(), nullptr, {});
    // If the new window got the old value, `first` would be valid again and the loop below would
    // test a live window.
    EXPECT_NE(second, first);
    for (HWND stale : {first, HWND(nullptr)}) {
        EXPECT_FALSE(IsWindow(stale));
        EXPECT_FALSE(IsWindowEnabled(stale));
        EXPECT_FALSE(IsWindowVisible(stale));
        EXPECT_FALSE(EnableWindow(stale, FALSE));
        EXPECT_FALSE(GetWindowRect(stale, &rect));
        EXPECT_FALSE(SetWindowPos(stale, nullptr, 0, 0, 1, 1, 0));
        EXPECT_EQ(GetParent(stale), nullptr);
        EXPECT_EQ(GetWindowThreadProcessId(stale, nullptr), 0u);
        EXPECT_FALSE(DestroyWindow(stale));
        EXPECT_EQ(WidgetFromWindow(stale), nullptr);
    }
    DestroyWindow(second);
}

// A window with a line edit and a button, and an owned dialog with its own button.
struct Form {
    // Declared first because the members below take it as their parent while they are initialised.
    // As parent it also deletes them, so the raw pointers own nothing.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QPushButton* button = new QPushButton(QStringLiteral("Press"), &window);
    int clicks = 0;
    Form() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
    }
};

TEST_F(WindowHandlesTest, EnableWindowFiltersRealInputButLeavesOwnedWindowsUsable) {
    ExpectWarning(
        QStringLiteral("does not support propagateSizeHints")); // the offscreen platform, on dialogs
    Form form;
    const HWND hwnd = CreateWindowForWidget(&form.window);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(WindowFromWidget(&form.window), hwnd);
    EXPECT_EQ(WidgetFromWindow(hwnd), &form.window);
    // Asking again for the same widget returns its existing handle instead of making a second one.
    EXPECT_EQ(CreateWindowForWidget(&form.window), hwnd);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form.window));

    QDialog dialog(&form.window);
    auto* dialogButton = new QPushButton(QStringLiteral("Owned"), &dialog);
    int dialogClicks = 0;
    QObject::connect(dialogButton, &QPushButton::clicked, [&] { ++dialogClicks; });
    dialog.show();

    // The block covers the widgets inside the window but not the dialog it owns, so the same kind
    // of click is expected to be lost on one button and counted on the other.
    EnableWindow(hwnd, FALSE);
    EXPECT_TRUE(form.window.isEnabled()); // not greyed, unlike setEnabled
    QTest::mouseClick(form.button, Qt::LeftButton);
    form.edit->setFocus();
    QTest::keyClicks(form.edit, QStringLiteral("abc"));
    QTest::mouseClick(dialogButton, Qt::LeftButton);
    EXPECT_EQ(form.clicks, 0);
    EXPECT_EQ(form.edit->text(), QString());
    EXPECT_EQ(dialogClicks, 1);

    EnableWindow(hwnd, TRUE);
    QTest::mouseClick(form.button, Qt::LeftButton);
    QTest::keyClicks(form.edit, QStringLiteral("abc"));
    // Exactly one click and a single "abc" also show that the blocked input was dropped, not held
    // back and delivered on enabling.
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(form.edit->text(), QStringLiteral("abc"));
    dialog.close();
}

TEST_F(WindowHandlesTest, WidgetRectanglesAreScaledOnceAndTheHandleDiesWithTheWidget) {
    auto widget = std::make_unique<QWidget>();
    widget->setGeometry(100, 120, 300, 200);
    widget->show();
    const HWND hwnd = CreateWindowForWidget(widget.get());
    const double scale = GetDpiScale();
    RECT rect;
    ASSERT_TRUE(GetWindowRect(hwnd, &rect));
    // The handle reports device pixels and Qt logical ones. At a scale of 1.5, a frame 300 wide
    // must read 450; scaling twice would give 675.
    EXPECT_EQ(rect.right - rect.left, LONG(widget->frameGeometry().width() * scale));
    // The reverse direction: at a scale of 1.5, the device position 60, 75 must land on the
    // logical position 40, 50. SWP_NOSIZE makes the zero size ignored.
    ASSERT_TRUE(
        SetWindowPos(hwnd, nullptr, LONG(40 * scale), LONG(50 * scale), 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    EXPECT_EQ(widget->frameGeometry().topLeft(), QPoint(40, 50));
    EXPECT_TRUE(IsWindowVisible(hwnd));
    ShowWindow(hwnd, SW_HIDE);
    EXPECT_FALSE(widget->isVisible());
    // The widget is deleted directly, without DestroyWindow, and its handle must still become
    // invalid.
    widget.reset();
    EXPECT_FALSE(IsWindow(hwnd));
}

} // namespace
