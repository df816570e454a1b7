/*
 * Follows one mouse click on the bar's OK from the button to the action queue of the mask window
 * that hosts the bar. The bar is added to the window's canvas, looked up again by button number,
 * clicked, and the resulting record is compared field by field.
 */
#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/korvane_button.h"
#include "engine/windows/mask_action_queue.h"
#include "tests/engine/windows/mask_window_support.h"

#include "tests/fixture/test_fixture.h"

#include <QPointer>
#include <QTest>

namespace KorvaneWpfControls {

namespace {

class DialogBarInMaskTest : public formloom::test::FormloomTest {};

TEST_F(DialogBarInMaskTest, AClickOnTheBarsOkBecomesAnActionOfTheFrameButton) {
    QPointer<CTevMaskeWpfWindow> window = formloom::test::NewMaskWindow();
    auto* bar = new KorvaneStandardDialogBar;
    window->MainCanvasForDialogItems()->AddChild(bar);
    bar->SetHasButtonId(SDBButtonType::eOK_BUTTON, true);
    ExpectWarning(QStringLiteral("does not support raise"));
    window->Show();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return bar->Button(SDBButtonType::eOK_BUTTON)->isVisible(); }));
    // 103 is the number of OK. 147 belongs to no button, so the lookup gives null.
    EXPECT_EQ(KorvaneStandardDialogBar::ButtonOfWindow(window, 103), bar->Button(SDBButtonType::eOK_BUTTON));
    EXPECT_EQ(KorvaneStandardDialogBar::ButtonOfWindow(window, 147), nullptr);
    std::shared_ptr<MaskActionQueue> queue = window->ActionQueue();
    ASSERT_TRUE(queue);

    QTest::mouseClick(bar->Button(SDBButtonType::eOK_BUTTON), Qt::LeftButton);
    // Asserted first, so the call below is not made on an empty queue.
    ASSERT_EQ(queue->Count(), 1);
    KORWEN_TransferActionData record;
    ASSERT_EQ(queue->WaitForNextAction(&record), 1);
    EXPECT_EQ(record.Ablauf, 103);
    // The cast makes the comparison independent of the field's sign: a 16-bit -1 also reads as
    // 65535.
    EXPECT_EQ(std::uint16_t(record.Bereich), 65535);
    EXPECT_EQ(record.ControlType, int(KorWEN_TypeItem::Button));
    EXPECT_EQ(record.Action, int(KorWEN_ActionType::LeftButton));
    // Closing would be turned into a click of the bar's Cancel, as a user's close is.
    delete window.data();
}

} // namespace

} // namespace KorvaneWpfControls
