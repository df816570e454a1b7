/*
 * Exercises the standard dialog bar, first its margin rule as a plain calculation and then live
 * bars. Buttons are switched on by type, by number, through a property or from markup, and the
 * tests read back visibility, margins, captions, icons, focus and the default flag. Tests that
 * send keys or clicks host the bar in a mask window or dialog and wait until that window is
 * active. Custom icons live in tables shared between bars, so the test that changes them has to
 * put them back.
 */
#include "bars/dialog_bar/dialog_bar_margins.h"
#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/korvane_button.h"
#include "controls/pictures/korvane_image.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/korvane_dialog.h"
#include "services/utilities/key_behaviours.h"
#include "tests/controls/fake_mask_window.h"

#include "platform/markup/xaml_reader.h"
#include "platform/ui/automation_id.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/text_box.h"

#include "tests/fixture/test_fixture.h"

#include <QTest>

namespace KorvaneWpfControls {

namespace {

using T = SDBButtonType;

class DialogBarTest : public formloom::test::FormloomTest {
protected:
    // Activation arrives through the event loop, and keyboard focus depends on it, hence the wait.
    // A failed ASSERT in this helper leaves only the helper; the calling test runs on, already
    // marked as failed.
    void Show(QWidget& window) {
        ExpectWarning(QStringLiteral("does not support raise"));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(formloom::test::WaitFor([&] { return window.isActiveWindow(); }));
    }
    static double LeftMargin(KorvaneStandardDialogBar& bar, T type) {
        return bar.Button(type)->GetValue(ui::FrameworkElement::MarginProperty).left;
    }
};

TEST_F(DialogBarTest, MarginRuleSeparatesGroupsAndIconNeighbours) {
    const int gap = 5;
    // In each pair the first flag says whether the button is shown and the second whether it is an
    // icon button. Hidden buttons stand in each list to prove that they are passed over when
    // neighbours are compared.
    const DialogBarMargins m = LayOutDialogBarMargins(
        {{true, true}, {false, true}, {true, true}}, {{false, true}},
        {{true, true}, {true, true}, {false, false}, {true, false}, {true, false}}, gap);
    // The margins are optional values, so they must be present before they are dereferenced.
    ASSERT_TRUE(m.left[0] && m.left[2]);
    // Left buttons carry the gap on their right side, right buttons on their left. The hidden
    // button 1 is skipped, so the neighbour of button 0 is icon button 2 and the icon gap of 5
    // applies.
    EXPECT_EQ(m.left[0]->right, gap);
    // A hidden button gets no margin at all, which differs from a margin of zero.
    EXPECT_FALSE(m.left[1]);
    EXPECT_EQ(*m.left[2], ui::Thickness(0)); // the last visible left button before the right group
    EXPECT_EQ(*m.right[0], ui::Thickness(0));
    EXPECT_EQ(m.right[1]->left, gap); // two icon buttons
    EXPECT_FALSE(m.right[2]);
    // Button 2 is hidden, so button 3 is compared with icon button 1. One text button in a pair is
    // enough for the standard gap.
    EXPECT_EQ(m.right[3]->left, DialogBarGapBetweenButtons); // an icon button, then a text button
    EXPECT_EQ(m.right[4]->left, DialogBarGapBetweenButtons);
}

TEST_F(DialogBarTest, ShowsTheButtonsItsPropertiesNameInTableOrder) {
    KorvaneStandardDialogBar bar;
    EXPECT_FALSE(bar.HasButton(T::eOK_BUTTON));
    ASSERT_NE(bar.Placeholder(T::eCANCEL_BUTTON)->Created(), nullptr); // made at once, still hidden
    EXPECT_TRUE(bar.Placeholder(T::eCANCEL_BUTTON)->Created()->isHidden());
    EXPECT_EQ(bar.Placeholder(T::eOK_BUTTON)->Created(), nullptr); // made on first use

    // Three entries to the same switch: the property of a type, the bare number and, further down,
    // the type itself. 104 is the number of Cancel, as the visibility check below confirms.
    bar.SetValue(*KorvaneStandardDialogBar::HasProperty(T::eOK_BUTTON), true);
    bar.SetHasButtonId(104, true);
    bar.SetHasButtonId(147, true); // no button type: ignored
    bar.resize(400, 40);
    ExpectWarning(QStringLiteral("does not support propagateSizeHints"));
    bar.show();
    KorvaneButton* ok = bar.Button(T::eOK_BUTTON);
    KorvaneButton* cancel = bar.Button(T::eCANCEL_BUTTON);
    ASSERT_TRUE(ok && cancel);
    EXPECT_TRUE(ok->isVisible() && cancel->isVisible());
    // Positions are mapped into the bar's coordinates, since a button's own x is relative to its
    // direct parent.
    EXPECT_LT(ok->mapTo(&bar, QPoint()).x(), cancel->mapTo(&bar, QPoint()).x());
    // 200 is the middle of the bar, which was resized to a width of 400.
    EXPECT_GT(ok->mapTo(&bar, QPoint()).x(), 200); // right-aligned
    EXPECT_EQ(LeftMargin(bar, T::eOK_BUTTON), 0);
    EXPECT_EQ(LeftMargin(bar, T::eCANCEL_BUTTON), KorvaneStandardDialogBar::GapBetweenButtons);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    // A number outside the known types can still be cast to the enum; the bar answers it with
    // null.
    EXPECT_EQ(bar.Item(T(147)), nullptr);

    // Legacy identity: native code finds the bar's buttons as frame buttons.
    EXPECT_EQ(CTevMaskeWpfWindow::GetAblaufNum(ok), 103);
    EXPECT_EQ(CTevMaskeWpfWindow::GetBereichNum(ok), 65535);
    // The name joins the two numbers checked above, 103 and 65535, with underscores.
    EXPECT_EQ(ok->objectName(), QStringLiteral("KorvaneButton_103_65535"));
    EXPECT_EQ(ui::AutomationId::Of(*ok), QStringLiteral("KorvaneButton_103_65535"));

    // Two icon buttons are separated by the icon gap, an icon and a text button by the standard gap.
    bar.SetValue(KorvaneStandardDialogBar::GapBetweenIconButtonsProperty, 3);
    bar.SetHasButtonId(T::eOPTIONS_BUTTON, true);
    bar.SetHasButtonId(T::ePRECIS_OPTIONS_BUTTON, true);
    // The first shown button of the row has no left margin. The second icon button follows with
    // the icon gap of 3.
    EXPECT_EQ(LeftMargin(bar, T::ePRECIS_OPTIONS_BUTTON), 0);
    EXPECT_EQ(LeftMargin(bar, T::eOPTIONS_BUTTON), 3);
    // OK had a margin of 0 while it was first. Showing icon buttons in front of it lays the row
    // out again, so it now needs a gap.
    EXPECT_EQ(LeftMargin(bar, T::eOK_BUTTON), KorvaneStandardDialogBar::GapBetweenButtons);
    EXPECT_EQ(bar.Button(T::eOPTIONS_BUTTON)->Type(), KorvaneButton::TypeButton_Type::TYPE_BITMAP);
    EXPECT_EQ(bar.Button(T::eOPTIONS_BUTTON)->GetValue(ui::FrameworkElement::ToolTipProperty).toString(),
              QStringLiteral("Options"));
    EXPECT_EQ(bar.GetButtonTooltipText(T::eOPTIONS_BUTTON), QStringLiteral("Options"));

    bar.SetHasButtonId(T::eCANCEL_BUTTON, false);
    // The pointer fetched earlier is still good: switching a button off hides it and does not
    // delete it.
    EXPECT_TRUE(cancel->isHidden());
}

TEST_F(DialogBarTest, OneDefaultButtonOnTheRightAndNoneForALeftType) {
    KorvaneStandardDialogBar bar;
    bar.SetHasButtonId(T::eOK_BUTTON, true);
    bar.SetHasButtonId(T::eAPPLY_BUTTON, true);
    // OK is the default button without being asked for.
    EXPECT_TRUE(bar.Button(T::eOK_BUTTON)->GetValue(ui::Button::IsDefaultProperty));
    bar.SetIsDefaultButtonType(T::eAPPLY_BUTTON);
    EXPECT_TRUE(bar.Button(T::eAPPLY_BUTTON)->GetValue(ui::Button::IsDefaultProperty));
    EXPECT_FALSE(bar.Button(T::eOK_BUTTON)->GetValue(ui::Button::IsDefaultProperty));
    // A type from the left group clears the flag on the right and sets no replacement. The
    // property still reports the type that was asked for, as the last check shows.
    bar.SetIsDefaultButtonType(T::eRESET_BUTTON);
    EXPECT_FALSE(bar.Button(T::eAPPLY_BUTTON)->GetValue(ui::Button::IsDefaultProperty));
    EXPECT_FALSE(bar.Button(T::eOK_BUTTON)->GetValue(ui::Button::IsDefaultProperty));
    EXPECT_EQ(bar.IsDefaultButtonType(), T::eRESET_BUTTON);
}

TEST_F(DialogBarTest, EnterAndEscapePressTheDefaultAndCancelButtonsUnlessDisabled) {
    formloom::test::FakeMaskWindow mask;
    auto* edit = mask.Add(new ui::TextBox);
    auto* bar = mask.Add(new KorvaneStandardDialogBar);
    bar->SetHasButtonId(T::eOK_BUTTON, true);
    bar->SetHasButtonId(T::eCANCEL_BUTTON, true);
    Show(mask);
    // Drops whatever was reported while the window came up, so that entries 0 and 1 below belong
    // to the two keys.
    mask.reports.clear();
    edit->setFocus();

    // The keys go to the text box, which has the focus. The reports must nevertheless name the
    // bar's buttons as senders.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    ASSERT_EQ(mask.reports.size(), 2u);
    EXPECT_EQ(mask.reports[0].sender, bar->Button(T::eOK_BUTTON));
    EXPECT_EQ(mask.reports[1].sender, bar->Button(T::eCANCEL_BUTTON));

    // A disabled OK takes neither Enter nor the mouse.
    bar->Button(T::eOK_BUTTON)->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::mouseClick(bar->Button(T::eOK_BUTTON), Qt::LeftButton);
    // Still the two reports from before: neither the key nor the click added one.
    EXPECT_EQ(mask.reports.size(), 2u);
    EXPECT_EQ(bar->Button(T::eOK_BUTTON)->GetValue(WpfGuiHelpers::KeyBehaviours::WantsKeyDownProperty),
              int(Qt::Key_Return)); // claimed when the bar was loaded
}

TEST_F(DialogBarTest, AutomaticFocusAfterEditingGoesToTheFirstShownButton) {
    KorvaneDialog dialog;
    auto* panel = new ui::StackPanel;
    dialog.SetContent(panel);
    auto* edit = new ui::TextBox;
    panel->AddChild(edit);
    auto* bar = new KorvaneStandardDialogBar;
    panel->AddChild(bar);
    bar->SetHasButtonId(T::eCANCEL_BUTTON, true);
    bar->SetHasButtonId(T::eAPPLY_BUTTON, true);
    Show(dialog);
    // The static call below is given no dialog, so an active instance must exist before it can
    // find one.
    ASSERT_TRUE(formloom::test::WaitFor([] { return KorvaneDialog::IsAnyInstanceActive(); }));
    edit->setFocus();

    // Apply comes before Cancel; OK is not shown.
    EXPECT_TRUE(KorvaneDialog::SetAutomaticFocusAfterTextBoxEditing());
    // The request through the dialog may move the focus a little later and is waited for. The
    // direct call on the bar further down is checked at once.
    EXPECT_TRUE(formloom::test::WaitFor([&] { return bar->Button(T::eAPPLY_BUTTON)->hasFocus(); }));
    // OK is preferred to Apply, so showing it changes the target of the next automatic focus.
    bar->SetHasButtonId(T::eOK_BUTTON, true);
    EXPECT_TRUE(bar->SetAutomaticFocusAfterTextBoxEditing());
    EXPECT_TRUE(bar->Button(T::eOK_BUTTON)->hasFocus());

    // The keyboard walks the row from left to right, whatever order the buttons were made in.
    bar->SetHasButtonId(T::eRESET_BUTTON, true);
    // The buttons were switched on in the order Cancel, Apply, OK, Reset, while Tab goes from
    // Reset to OK to Cancel. Apply is shown too but is not reached between OK and Cancel, so the
    // row order differs from the order of preference for automatic focus.
    bar->Button(T::eRESET_BUTTON)->setFocus();
    QTest::keyClick(bar->Button(T::eRESET_BUTTON), Qt::Key_Tab);
    EXPECT_TRUE(bar->Button(T::eOK_BUTTON)->hasFocus());
    QTest::keyClick(bar->Button(T::eOK_BUTTON), Qt::Key_Tab);
    EXPECT_TRUE(bar->Button(T::eCANCEL_BUTTON)->hasFocus());

    // With no button shown there is nothing to focus, which is answered with false. The same goes
    // for a number that names no button.
    KorvaneStandardDialogBar empty;
    EXPECT_FALSE(empty.SetAutomaticFocusAfterTextBoxEditing());
    EXPECT_FALSE(empty.SetFocus(T(147)));
}

TEST_F(DialogBarTest, RightDoubleClickOnTheDialogPressesAShownEnabledOk) {
    KorvaneDialog dialog;
    auto* panel = new ui::StackPanel;
    dialog.SetContent(panel);
    auto* bar = new KorvaneStandardDialogBar;
    panel->AddChild(bar);
    int clicks = 0;
    // Asking for the button creates it if need be, so its signal can be connected while OK is
    // still hidden.
    QObject::connect(bar->Button(T::eOK_BUTTON), &QAbstractButton::clicked, [&] { ++clicks; });
    Show(dialog);
    // The double click lands on the panel and not on the bar, so the press has to come by way of
    // the dialog.
    QTest::mouseDClick(panel, Qt::RightButton);
    EXPECT_EQ(clicks, 0); // OK is not shown
    bar->SetHasButtonId(T::eOK_BUTTON, true);
    QTest::mouseDClick(panel, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    bar->Button(T::eOK_BUTTON)->setEnabled(false);
    QTest::mouseDClick(panel, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DialogBarTest, IconSetIsAppliedWhenTheBarLoads) {
    struct Case {
        IconsSetType set;
        int icon;
    };
    // The same button gets a different bitmap under each set: 17027 for SnowWhite and 11169 for
    // Default.
    for (const Case& c : {Case{IconsSetType::SnowWhite, 17027}, Case{IconsSetType::Default, 11169}}) {
        QWidget window;
        auto* bar = new KorvaneStandardDialogBar(&window);
        bar->SetValue(KorvaneStandardDialogBar::IconsSetProperty, c.set);
        bar->SetHasButtonId(T::eRESET_BUTTON, true);
        // The window is not shown in this test, so loading is triggered by hand, after the set and
        // the button have been chosen.
        bar->RaiseLoaded();
        EXPECT_EQ(bar->Button(T::eRESET_BUTTON)->GetValue(KorvaneButton::BitmapIdProperty), c.icon);
    }
}

TEST_F(DialogBarTest, CustomIconsChangeTheSharedTables) {
    KorvaneStandardDialogBar first;
    first.SetHasButtonId(T::eCUSTOM_ICON_BUTTON, true);
    EXPECT_EQ(first.Button(T::eCUSTOM_ICON_BUTTON)->GetValue(KorvaneButton::BitmapIdProperty),
              KorvaneStandardDialogBar::DefaultCustomIcon);
    // The value is set on one bar but lands in the shared tables, which is why the bar created
    // next starts with 10449.
    first.SetValue(KorvaneStandardDialogBar::CustomIconIdProperty, 10449);
    EXPECT_EQ(first.Button(T::eCUSTOM_ICON_BUTTON)->GetValue(KorvaneButton::BitmapIdProperty), 10449);
    KorvaneStandardDialogBar later; // a bar made afterwards shows the new icon too
    EXPECT_EQ(later.Button(T::eCUSTOM_ICON_BUTTON)->GetValue(KorvaneButton::BitmapIdProperty), 10449);
    // Puts the default icon back into the shared tables; otherwise bars in later tests would show
    // 10449.
    first.SetValue(KorvaneStandardDialogBar::CustomIconIdProperty,
                   KorvaneStandardDialogBar::DefaultCustomIcon);

    // Owner-drawn images of the bar are drawn by the bar, which draws nothing.
    EXPECT_FALSE(first.DrawItem(nullptr, 1, 1, nullptr));
}

TEST_F(DialogBarTest, UserDefinedOkTextAppliesOnlyWhileOkIsShown) {
    KorvaneStandardDialogBar bar;
    // The text id is set while OK is hidden and is not picked up when OK appears: the caption
    // stays "&OK". Setting an id again once the button is shown changes the caption.
    bar.SetValue(KorvaneStandardDialogBar::UserDefinedTextID_OK_BUTTONProperty, 3100091);
    bar.SetHasButtonId(T::eOK_BUTTON, true);
    EXPECT_EQ(bar.Button(T::eOK_BUTTON)->text(), QStringLiteral("&OK"));
    bar.SetValue(KorvaneStandardDialogBar::UserDefinedTextID_OK_BUTTONProperty, 1400544);
    EXPECT_EQ(bar.Button(T::eOK_BUTTON)->text(), QStringLiteral("&Print"));
}

TEST_F(DialogBarTest, XamlNamesTheShownButtonsAndTheExportWritesOnlyThose) {
    // The smart pointer owns the loaded root object; the typed pointer below only looks at it.
    std::unique_ptr<QObject> loaded(markup::XamlReader::Load(QStringLiteral(
        R"(<KorvaneStandardDialogBar xmlns="http://schemas.formloom.org/controls" Has_OK_BUTTON="True"
              Has_HELP_TEXT_BUTTON="True" GapBetweenIconButtons="4" IconsSet="SnowWhite"/>)")));
    auto* bar = qobject_cast<KorvaneStandardDialogBar*>(loaded.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->HasButton(T::eOK_BUTTON));
    EXPECT_EQ(bar->GetValue(KorvaneStandardDialogBar::IconsSetProperty), IconsSetType::SnowWhite);
    // Created() is dereferenced directly, which holds because the markup has switched the help
    // button on and so had it made.
    EXPECT_FALSE(bar->Placeholder(T::eHELP_TEXT_BUTTON)->Created()->isHidden());
    EXPECT_EQ(bar->Button(T::eHELP_TEXT_BUTTON)->text(), QStringLiteral("&Help"));

    bar->SetHasButtonId(T::eHELP_TEXT_BUTTON, false);
    // Only a shown button is written. Help, switched on and off again, is treated like Apply,
    // which was never switched on.
    EXPECT_TRUE(bar->ShouldSerializeProperty(*KorvaneStandardDialogBar::HasProperty(T::eOK_BUTTON)));
    EXPECT_FALSE(bar->ShouldSerializeProperty(*KorvaneStandardDialogBar::HasProperty(T::eHELP_TEXT_BUTTON)));
    EXPECT_FALSE(bar->ShouldSerializeProperty(*KorvaneStandardDialogBar::HasProperty(T::eAPPLY_BUTTON)));
    EXPECT_FALSE(bar->ShouldSerializeProperty(ui::FrameworkElement::FocusableProperty));
    // The markup set this gap to 4, and it is among the values written, unlike Focusable above.
    EXPECT_TRUE(bar->ShouldSerializeProperty(KorvaneStandardDialogBar::GapBetweenIconButtonsProperty));
    EXPECT_FALSE(KorvaneStandardDialogBar::ShouldSerializeContent());
}

} // namespace

} // namespace KorvaneWpfControls
