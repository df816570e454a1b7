/*
 * Exercises two small controls as live Qt widgets. The text block offers its full text as a
 * tooltip while the text is wider than the block and drops it once the text fits, so its state
 * follows both the property and the resize events. The spin button has a type and an arrow
 * direction but neither text nor keyboard focus.
 */
#include "controls/edit/korvane_spin_control.h"
#include "controls/edit/korvane_text_block.h"
#include "include/tevkor/korvane_styles.h"
#include "tests/fixture/test_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace KorvaneWpfControls {
namespace {

class TextBlockAndSpinTest : public formloom::test::FormloomTest {};

TEST_F(TextBlockAndSpinTest, ACutTextBecomesTheToolTipAndGoesWhenItFits) {
    QWidget window;
    auto& block = *new KorvaneTextBlock(&window);
    block.resize(30, 20);
    window.show(); // a hidden widget gets its resize events only when shown
    const QString text = QStringLiteral("Distance between the axes of the grid");
    block.SetValue(KorvaneTextBlock::TextAndSmartToolTipProperty, text);
    EXPECT_EQ(block.Text(), text);
    // ToolTip() is the control's own property and toolTip() is Qt's; both have to change together,
    // so both are checked.
    EXPECT_EQ(block.ToolTip().toString(), text);
    EXPECT_TRUE(block.toolTip().contains(text));
    // The width comes from the block's own measurement, which keeps the test independent of the
    // font; ten spare pixels make the text fit.
    block.resize(block.DesiredTextWidth() + 10, 20);
    EXPECT_FALSE(block.ToolTip().isValid());
    EXPECT_TRUE(block.toolTip().isEmpty());
    block.resize(20, 20);
    EXPECT_EQ(block.ToolTip().toString(), text);
}

TEST_F(TextBlockAndSpinTest, ASpinButtonIsALegacySpinControlWithoutText) {
    KorvaneSpinControl button;
    EXPECT_EQ(button.GetKorvaneType(), KorWEN_TypeItem::SpinControl);
    EXPECT_TRUE(button.GetText().isEmpty());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(KorvaneStyles::GetSpinArrowDirection(button), KorvaneStyles::SpinArrowUp);
    KorvaneStyles::SetSpinArrowDirection(button, KorvaneStyles::SpinArrowDown);
    EXPECT_EQ(KorvaneStyles::GetSpinArrowDirection(button), KorvaneStyles::SpinArrowDown);
    button.resize(22, 12);
    EXPECT_FALSE(button.grab().isNull()); // paints either arrow
}

} // namespace
} // namespace KorvaneWpfControls
