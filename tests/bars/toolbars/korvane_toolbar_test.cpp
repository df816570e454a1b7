#include "bars/toolbars/korvane_toolbar.h"
#include "tests/fixture/test_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using KorvaneWpfControls::KorvaneToolbar;

class KorvaneToolbarTest : public formloom::test::FormloomTest {};

TEST_F(KorvaneToolbarTest, NewWindowShowsCloseButHidesPin) {
    KorvaneToolbar window;
    EXPECT_TRUE(window.GetValue(KorvaneToolbar::IsCloseButtonShownProperty));
    EXPECT_FALSE(window.GetValue(KorvaneToolbar::IsPinButtonShownProperty));
    EXPECT_FALSE(window.CloseButton()->isHidden());
    EXPECT_TRUE(window.PinButton()->isHidden());
    EXPECT_EQ(window.CloseButton()->objectName(), QStringLiteral("PART_CloseButton"));
    EXPECT_EQ(window.PinButton()->objectName(), QStringLiteral("PART_PinButton"));
    window.SetValue(KorvaneToolbar::ToolbarTitleProperty, QStringLiteral("Walk <b>"));
    EXPECT_EQ(window.TitleLabel()->text(), QStringLiteral("Walk <b>"));
    EXPECT_EQ(window.TitleLabel()->textFormat(), Qt::PlainText);
    window.resize(100, 80);
    EXPECT_GE(window.width(), KorvaneToolbar::MinimalWidth);
    // The look comes from the framework's resources.
    EXPECT_TRUE(window.GetValue(ui::FrameworkElement::StyleProperty));
    EXPECT_EQ(window.GetValue(ui::Window::ResizeModeProperty), ui::Window::ResizeMode::NoResize);
    EXPECT_FALSE(window.GetValue(ui::Window::ShowInTaskbarProperty));
}

TEST_F(KorvaneToolbarTest, PinFollowsThePropertyAndClicksRaiseOnce) {
    ExpectWarning(QStringLiteral("does not support raise"));
    auto window = std::make_unique<KorvaneToolbar>();
    window->SetIsPinned(true);
    window->SetValue(KorvaneToolbar::IsPinButtonShownProperty, true);
    EXPECT_TRUE(window->PinButton()->isChecked());
    int raised = 0;
    window->PinButtonClick.Subscribe([&](KorvaneToolbar& sender) {
        EXPECT_EQ(&sender, window.get());
        ++raised;
    });
    window->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(window->PinButton(), Qt::LeftButton);
    EXPECT_FALSE(window->IsPinned());
    EXPECT_EQ(raised, 1);
    QTest::mouseClick(window->PinButton(), Qt::LeftButton);
    EXPECT_TRUE(window->IsPinned());
    EXPECT_EQ(raised, 2);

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
    const QPoint start = window->pos();
    QWidget* caption = window->TitleLabel();
    QTest::mousePress(caption, Qt::LeftButton, {}, QPoint(20, 8));
    QTest::mouseMove(caption, QPoint(50, 28));
    QTest::mouseRelease(caption, Qt::LeftButton, {}, QPoint(50, 28));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
    // The content is no caption.
    QTest::mousePress(window->ToolbarContent(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(window->ToolbarContent(), QPoint(45, 25));
    QTest::mouseRelease(window->ToolbarContent(), Qt::LeftButton, {}, QPoint(45, 25));
    EXPECT_EQ(window->pos(), start + QPoint(30, 20));
    window->Close();
}

} // namespace
