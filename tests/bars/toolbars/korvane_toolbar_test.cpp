/*
 * Tests the floating toolbar window: its default buttons and template, its pin and close buttons,
 * and dragging by the title bar. The first test reads properties and template parts without
 * showing the window. The other two show it and send mouse events, so they wait for it to be
 * exposed before the first click or press.
 */
#include "bars/toolbars/korvane_toolbar.h"
#include "controls/pictures/korvane_image.h"
#include "include/tevkor/gr_resources.h"
#include "tests/fixture/test_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using KorvaneWpfControls::KorvaneImage;
using KorvaneWpfControls::KorvaneToolbar;

class KorvaneToolbarTest : public formloom::test::FormloomTest {};

TEST_F(KorvaneToolbarTest, NewWindowShowsCloseButHidesPin) {
    KorvaneToolbar window;
    // Read from the properties first and then from the buttons, so a break between the two would
    // show up.
    EXPECT_TRUE(window.GetValue(KorvaneToolbar::IsCloseButtonShownProperty));
    EXPECT_FALSE(window.GetValue(KorvaneToolbar::IsPinButtonShownProperty));
    // isHidden() is asked because the window is not shown yet: isVisible() would be false for both
    // buttons.
    EXPECT_FALSE(window.CloseButton()->isHidden());
    EXPECT_TRUE(window.PinButton()->isHidden());
    EXPECT_EQ(window.CloseButton()->objectName(), QStringLiteral("PART_CloseButton"));
    EXPECT_EQ(window.PinButton()->objectName(), QStringLiteral("PART_PinButton"));
    // The markup in the title proves that it is shown as typed and not rendered as rich text.
    window.SetValue(KorvaneToolbar::ToolbarTitleProperty, QStringLiteral("Walk <b>"));
    EXPECT_EQ(window.TitleLabel()->text(), QStringLiteral("Walk <b>"));
    EXPECT_EQ(window.TitleLabel()->textFormat(), Qt::PlainText);
    // Asks for less than the minimum on purpose; the width must not fall below MinimalWidth.
    window.resize(100, 80);
    EXPECT_GE(window.width(), KorvaneToolbar::MinimalWidth);
    // The look comes from the framework's resources: the window's template and the buttons' own.
    EXPECT_TRUE(window.GetValue(ui::FrameworkElement::StyleProperty));
    EXPECT_TRUE(window.GetValue(ui::FrameworkElement::TemplateProperty));
    for (QAbstractButton* button : {window.CloseButton(), window.PinButton()}) {
        auto* element = ui::FrameworkElement::From(button);
        ASSERT_TRUE(element);
        EXPECT_TRUE(element->GetTemplateChild(u"Highlight"));
        EXPECT_TRUE(element->GetTemplateChild(u"Icon"));
        // The buttons must not take focus by the Tab key.
        EXPECT_FALSE(button->focusPolicy() & Qt::TabFocus);
    }
    EXPECT_EQ(window.CloseButton()->size(), QSize(14, 14));
    EXPECT_EQ(window.GetValue(ui::Window::ResizeModeProperty), ui::Window::ResizeMode::NoResize);
    EXPECT_FALSE(window.GetValue(ui::Window::ShowInTaskbarProperty));
}

TEST_F(KorvaneToolbarTest, PinFollowsThePropertyAndClicksRaiseOnce) {
    ExpectWarning(QStringLiteral("does not support raise"));
    auto window = std::make_unique<KorvaneToolbar>();
    // The pinned state is set while the pin button is still hidden, and the button must show it
    // once it appears.
    window->SetIsPinned(true);
    window->SetValue(KorvaneToolbar::IsPinButtonShownProperty, true);
    EXPECT_TRUE(window->PinButton()->isChecked());
    // Gives the bitmap id of the button's icon part, or 0 when the template has no such part, so a
    // lost icon fails the comparisons below.
    auto pinIcon = [&] {
        auto* icon = ui::FrameworkElement::From(
            ui::FrameworkElement::From(window->PinButton())->GetTemplateChild(u"Icon"));
        return icon ? icon->GetValue(KorvaneImage::TevBitmapIdProperty) : 0;
    };
    EXPECT_EQ(pinIcon(), GrResources::TEV_IDB_WIN_PIN_ON_8);
    int raised = 0;
    window->PinButtonClick.Subscribe([&](KorvaneToolbar& sender) {
        EXPECT_EQ(&sender, window.get());
        ++raised;
    });
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // A click flips the state and raises the event once: pinned to unpinned with raised 1, then
    // back to pinned with raised 2.
    QTest::mouseClick(window->PinButton(), Qt::LeftButton);
    EXPECT_FALSE(window->IsPinned());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(pinIcon(), GrResources::TEV_IDB_WIN_PIN_OFF_8);
    QTest::mouseClick(window->PinButton(), Qt::LeftButton);
    EXPECT_TRUE(window->IsPinned());
    EXPECT_EQ(raised, 2);

    // The highlight shows while the pointer is over a title-bar button.
    auto highlight = [&] {
        // A Highlight part that is not found counts as not highlighted, so the check for true is
        // the one that proves the part exists.
        auto* part = ui::FrameworkElement::From(
            ui::FrameworkElement::From(window->CloseButton())->GetTemplateChild(u"Highlight"));
        return part && part->GetValue(ui::FrameworkElement::VisibilityProperty) == ui::Visibility::Visible;
    };
    EXPECT_FALSE(highlight());
    // The button is 14 by 14, so (7, 7) is its centre. Hover changes arrive through the event
    // loop, which is why the result is polled with QTRY_VERIFY.
    QTest::mouseMove(window->CloseButton(), QPoint(7, 7));
    QTRY_VERIFY(highlight());
    // The pointer moves to the title label to leave the button, which must put the highlight out
    // again.
    QTest::mouseMove(window->TitleLabel(), QPoint(2, 2));
    QTRY_VERIFY(!highlight());

    auto* content = new QLabel(QStringLiteral("content"));
    window->SetToolbarContent(content);
    EXPECT_EQ(window->ToolbarContent(), content);
    QTest::mouseClick(window->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(KorvaneToolbarTest, DraggingTheTitleBarMovesTheWindow) {
    ExpectWarning(QStringLiteral("does not support raise"));
    auto window = std::make_unique<KorvaneToolbar>();
    window->SetValue(KorvaneToolbar::ToolbarTitleProperty, QStringLiteral("Walk"));
    window->SetToolbarContent(new QLabel(QStringLiteral("content")));
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->move(100, 100);
    // The position is read back after the move and not assumed to be (100, 100), so the checks
    // measure the drag alone.
    const QPoint start = window->pos();
    QWidget* caption = window->TitleLabel();
    // Pressed at (20, 8) and moved to (50, 28) in the label, the pointer travels (30, 20), and the
    // window must move by the same amount.
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseMove(caption, QPoint(50, 28));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(50, 28));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
    // The content is no caption.
    QTest::mousePress(window->ToolbarContent(), Qt::LeftButton, {}, QPoint(5, 5));
    // The same gesture on the content travels (40, 20), yet the window has to stay where the
    // title-bar drag left it.
    QTest::mouseMove(window->ToolbarContent(), QPoint(45, 25));
    QTest::mouseRelease(window->ToolbarContent(), Qt::LeftButton, {}, QPoint(45, 25));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
    window->Close();
}

} // namespace
