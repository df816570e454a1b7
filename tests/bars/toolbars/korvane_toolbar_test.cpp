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

} // namespace
