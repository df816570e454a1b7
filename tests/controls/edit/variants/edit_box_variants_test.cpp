/*
 * Drives edit boxes with real Qt widgets, events and focus: the spin and clean-up adorners, the
 * variant with an icon, the legacy boxes and the caret rules as a user meets them. Tests use
 * either a plain dialog, where results are read from the box and its events, or a mask window,
 * whose action queue shows what was reported to the native code. Number boxes are initialised with
 * their limits before they get a value, and a box must have the focus before keys are sent to it.
 * A mask is destroyed at the end of its test, and the test then waits until the window is really
 * gone.
 */
#include "controls/edit/edit_box_editing_behaviour.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/korvane_edit_box_with_image.h"
#include "controls/edit/korvane_spin_control.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/edit/text_box_clean_up_behavior.h"
#include "controls/edit/text_box_spin_control_behavior.h"
#include "controls/pictures/korvane_image.h"
#include "engine/manager/mask_control_factories.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/windows/mask_action_queue.h"
#include "include/formloom/framework_startup.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "legacy/model/additional_info.h"
#include "legacy/model/control_property.h"
#include "platform/win/message_box.h"
#include "tests/engine/windows/mask_window_support.h"
#include "tests/fixture/test_fixture.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/text_block.h"
#include "platform/ui/window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace KorvaneWpfControls {

namespace {

using WpfGuiHelpers::TextBoxCleanUpBehavior;
using WpfGuiHelpers::TextBoxSpinControlBehavior;
using Type = KorvaneEditBox::EditBoxTypeEnum;

// A plain dialog holding edit boxes, shown so that they are loaded.
class BoxWindow {
public:
    BoxWindow() : m_panel(new ui::StackPanel) { m_window.SetContent(m_panel); }
    // Returns the pointer with its own type, so that a test can create a box, place it and keep it
    // in one statement.
    template <class T> T* Add(T* box) {
        m_panel->AddChild(box);
        return box;
    }
    // The wait lets the event loop run until the window reports itself visible, so that the steps
    // after it work on a shown box.
    void Show() {
        m_window.Show();
        formloom::test::WaitFor([&] { return m_window.isVisible(); });
    }
    ui::Window& Window() { return m_window; }

private:
    ui::Window m_window;
    ui::StackPanel* m_panel;
};

// Shared set-up for two suites. The helpers hold the long initialisation calls, so a test names
// just the limits or values it is about.
class EditBoxVariantsTestBase : public formloom::test::FormloomTest {
protected:
    // Values are read through the host's parser, which answers only while the framework runs.
    static void SetUpTestSuite() {
        // This runs once for each derived suite, and both may run in one process. The check keeps
        // the second suite from initialising the framework again.
        if (!KorvaneProcessState::IsKorvaneRunning())
            ZuvaduVadovezer_InitFrameworkForApplTest();
    }

    // A plain number box of two decimals within the limits.
    static void MakeDouble(KorvaneEditBox& box, double min, double max, double value) {
        box.InitKorvaneEditBoxForDoubleValue(
            20, 2, min, max, 0.0, KorvaneEditBox::DisplayFormatTypeEnum::Default, false, false,
            KorvaneEditBox::DimensionFactorTypeEnum::DimensionFactorType_Undefined, false,
            KorvaneEditBox::DisplayedUnitTypeEnum::UnitType_Undefined, QString(), QString(), QString(),
            false);
        box.SetDoubleValue(value);
    }
    // The limits of -1000 and 1000 are far from the values the tests use, so a small step never
    // meets them by accident.
    static void MakeInt(KorvaneEditBox& box, int value) {
        box.InitKorvaneEditBoxForIntValue(10, -1000, 1000, 0, KorvaneEditBox::DisplayFormatTypeEnum::Default,
                                          QString(), QString(), QString(), false);
        box.SetIntValue(value);
    }
    // The step is the amount by which one spin changes the value: with the default of 1.0 a box at
    // 9 goes to 10.
    static void Attach(KorvaneEditBox& box, double step = 1.0) {
        TextBoxSpinControlBehavior::SetIsTextBoxAttached(box, true);
        TextBoxSpinControlBehavior::SetIncrementalStepAttached(box, step);
    }
    // The window is activated first because Qt gives the keyboard focus only to a widget in the
    // active window. A failed ASSERT leaves this helper but not the test that called it.
    static void Focus(BoxWindow& window, KorvaneEditBox& box) {
        window.Window().activateWindow();
        box.setFocus();
        ASSERT_TRUE(formloom::test::WaitFor([&] { return box.hasFocus(); }));
    }
    // Clicks the real button, so the way from the mouse event to the new value is covered. Tests
    // that call Spin directly enter behind the button.
    static void ClickUp(KorvaneEditBox& box) {
        TextBoxSpinControlBehavior* spin = TextBoxSpinControlBehavior::Of(box);
        ASSERT_NE(spin, nullptr);
        QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    }
};

// Adds nothing to the base; the separate class gives these tests their own suite name.
class EditBoxVariantsTest : public EditBoxVariantsTestBase {};

TEST_F(EditBoxVariantsTest, AdornersGoOnEditBoxesOnly) {
    ui::TextBlock text;
    const struct {
        std::function<void()> attach;
        QString message;
    } cases[] = {
        {[&] { TextBoxSpinControlBehavior::SetIsTextBoxAttached(text, true); },
         "TextBoxSpinControlBehavior.IsTextBoxAttached supports on KorvaneEditBox based controls only"},
        {[&] { TextBoxCleanUpBehavior::SetIsTextBoxCleanUpAttached(text, true); },
         "TextBoxCleanUpBehavior.IsTextBoxCleanUpAttached supports on KorvaneEditBox based controls only"},
    };
    for (const auto& c : cases) {
        try {
            c.attach();
            // Reached only when the call did not throw, so a missing exception fails the test just
            // as a wrong message does.
            ADD_FAILURE() << c.message.toStdString();
        } catch (const runtime::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST_F(EditBoxVariantsTest, EachBoxKeepsOneSpinPairAcrossLoadsAndItsOwnVisibility) {
    BoxWindow window;
    auto* first = window.Add(new KorvaneEditBox);
    auto* second = window.Add(new KorvaneEditBox);
    Attach(*first);
    Attach(*second);
    window.Show();
    // Showing the window has already loaded the box once. Two more rounds must find the existing
    // pair; a load handler that created a new one each time would leave several children behind.
    first->RaiseUnloaded();
    first->RaiseLoaded();
    first->RaiseUnloaded();
    first->RaiseLoaded();
    EXPECT_EQ(first->findChildren<TextBoxSpinControlBehavior*>().size(), 1);
    EXPECT_EQ(first->GetKorvaneType(), KorWEN_TypeItem::UpDownControl);
    EXPECT_EQ(first->textMargins().right(), int(TextBoxSpinControlBehavior::AdornerSize));
    TextBoxSpinControlBehavior* spin = TextBoxSpinControlBehavior::Of(*first);
    EXPECT_EQ(spin->UpButton()->objectName(), u"KorvaneSpinControl_ButtonUp");
    // The right edge of a QRect is left + width - 1, so this means that the buttons end flush with
    // the last pixel column of the box.
    EXPECT_EQ(spin->geometry().right(), first->width() - 1);
    // The state of one box must not reach the adorner of another: with the first box hidden and
    // then disabled, the buttons of the second stay visible and enabled.
    first->setVisible(false);
    EXPECT_TRUE(TextBoxSpinControlBehavior::Of(*second)->isVisible());
    first->setEnabled(false);
    EXPECT_TRUE(TextBoxSpinControlBehavior::Of(*second)->isEnabled());
}

// With a step of 1.0 the first click takes 9.0 to the upper limit of 10.0 and raises the event
// once. The second would give 11.0, so it is dropped: no new value, no event and no error status.
TEST_F(EditBoxVariantsTest, ASpinStepsTheValueAndAStepAtTheLimitChangesNothing) {
    BoxWindow window;
    auto* box = window.Add(new KorvaneEditBox);
    Attach(*box);
    int ups = 0;
    box->SpinButtonUpClickedEvent.Subscribe([&](KorvaneEditBox&, const auto&) { ++ups; });
    window.Show();
    MakeDouble(*box, 0.0, 10.0, 9.0);
    ClickUp(*box);
    EXPECT_DOUBLE_EQ(box->GetDoubleValue(), 10.0);
    EXPECT_EQ(ups, 1);
    // The text is kept besides the value, because a refused step could rewrite the display while
    // the number stays the same.
    const QString shown = box->text();
    ClickUp(*box);
    EXPECT_DOUBLE_EQ(box->GetDoubleValue(), 10.0);
    EXPECT_EQ(box->text(), shown);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(box->GetControlContentStatus(), KorvaneEditBox::ControlContentStatusEnum::Content_IsOk);

    box->setReadOnly(true);
    // Down from 10.0 would be within the limits, so only the read-only state can hold the value
    // here.
    TextBoxSpinControlBehavior::Of(*box)->Spin(TextBoxSpinControlBehavior::Direction::Down);
    EXPECT_DOUBLE_EQ(box->GetDoubleValue(), 10.0);
    EXPECT_EQ(ups, 1);
}

// 3 + 0.5 is 3.5 and is cut to 3, so the click changes nothing, where rounding would give 4. With
// a step of 2.0 the way down leads from 3 to 1.
TEST_F(EditBoxVariantsTest, AnIntBoxStepsByTheTruncatedSum) {
    BoxWindow window;
    auto* box = window.Add(new KorvaneEditBox);
    Attach(*box, 0.5);
    window.Show();
    MakeInt(*box, 3);
    ClickUp(*box);
    EXPECT_EQ(box->GetIntValue(), 3);
    TextBoxSpinControlBehavior::SetIncrementalStepAttached(*box, 2.0);
    TextBoxSpinControlBehavior::Of(*box)->Spin(TextBoxSpinControlBehavior::Direction::Down);
    EXPECT_EQ(box->GetIntValue(), 1);
}

// The value changes at once, from 4 to 5, but the report takes another way than in a plain dialog:
// one entry goes into the queue of the mask and the event of the box stays silent.
TEST_F(EditBoxVariantsTest, ASpinInALegacyMaskIsQueuedForTheNativeCode) {
    // A QPointer turns null when its object is deleted, which is how the wait at the end sees that
    // the window is gone.
    QPointer<CTevMaskeWpfWindow> mask = formloom::test::NewMaskWindow();
    auto* box = new KorvaneTextBox;
    mask->MainCanvasForDialogItems()->AddChild(box);
    Attach(*box);
    int ups = 0;
    box->SpinButtonUpClickedEvent.Subscribe([&](KorvaneEditBox&, const auto&) { ++ups; });
    // The mask is never shown in this test, so the loaded notification is raised by hand.
    box->RaiseLoaded();
    MakeInt(*box, 4);
    TextBoxSpinControlBehavior::Of(*box)->Spin(TextBoxSpinControlBehavior::Direction::Up);
    EXPECT_EQ(box->GetIntValue(), 5);
    EXPECT_EQ(mask->ActionQueue()->Count(), 1);
    EXPECT_EQ(ups, 0);
    mask->DestroyTevMaske();
    formloom::test::WaitFor([&] {
        // Ordinary event processing can leave deferred deletions pending in Qt, so they are sent
        // by their type until the pointer turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mask.isNull();
    });
}

TEST_F(EditBoxVariantsTest, TheCleanUpIconShowsWithTextAndEmptiesTheBox) {
    BoxWindow window;
    auto* box = window.Add(new KorvaneEditBox);
    TextBoxCleanUpBehavior::SetIsTextBoxCleanUpAttached(*box, true);
    window.Show();
    TextBoxCleanUpBehavior* cleanUp = TextBoxCleanUpBehavior::Of(*box);
    ASSERT_NE(cleanUp, nullptr);
    // The box is still empty, so there is nothing to clean and the icon stays hidden.
    EXPECT_FALSE(cleanUp->isVisible());
    EXPECT_EQ(cleanUp->Icon()->GetValue(KorvaneImage::TevBitmapIdProperty),
              TextBoxCleanUpBehavior::CleanUpIconId);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("W"));
    EXPECT_TRUE(cleanUp->isVisible());
    // While the icon shows, a margin as wide as the box is high keeps the text from running
    // beneath it.
    EXPECT_EQ(box->textMargins().right(), box->height());
    QTest::mouseClick(cleanUp, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(cleanUp->isVisible());

    box->SetTextToEditBox(QStringLiteral("kept"), false);
    box->setReadOnly(true);
    // The action is called directly, so the text must survive because of the read-only state and
    // not because a click failed to arrive.
    cleanUp->CleanUp();
    EXPECT_EQ(box->text(), u"kept");
    // The icon is 16 pixels square. A height of 24 leaves 8, so 4 above and 4 below; the same gap
    // on the right puts the left edge at 100 - 4 - 16 = 80.
    EXPECT_EQ(TextBoxCleanUpBehavior::IconRect(100, 24), QRect(80, 4, 16, 16));
}

// With the exit flag set, Enter marks the exit in the model and not an external response. It
// reaches the native side as one queue entry, and the finished event is not raised.
TEST_F(EditBoxVariantsTest, TheLegacyBoxReportsEnterWithTheExitFlag) {
    QPointer<CTevMaskeWpfWindow> mask = formloom::test::NewMaskWindow();
    auto* box = new KorvaneTextBox;
    mask->MainCanvasForDialogItems()->AddChild(box);
    EXPECT_FALSE(box->GetValue(KorvaneEditBox::IsAutomaticUnitConversionRequiredProperty));
    EXPECT_TRUE(box->GetValue(KorvaneEditBox::IsAutomaticFocusOnProperty));
    auto* model = new ControlProperty(box); // the box owns its model
    model->SetValue(ControlProperty::IsInitializedProperty, true);
    model->SetValue(ControlProperty::DataTypeProperty, ControlProperty::DType_String);
    model->SetValue(ControlProperty::FormatTypeProperty, ControlProperty::FormatType_Text);
    model->SetValue(ControlProperty::TextLengthProperty, 20);
    // The model is filled completely before it is applied, and both happen before the mask is
    // shown.
    CTevMaskeWpfWindow::SetSettingsOfControl(box, model);
    box->SetValue(KorvaneEditBox::IsExitFlagOnEnterProperty, true);
    int finished = 0;
    box->EditationHasFinishedEvent.Subscribe([&](KorvaneEditBox&, const auto&) { ++finished; });
    // Qt platform plugins that cannot raise a window, such as the offscreen one, write this
    // warning. It is announced before the mask is shown and activated.
    ExpectWarning(QStringLiteral("does not support raise"));
    mask->Show();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->isVisible(); }));
    mask->activateWindow();
    box->setFocus();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->hasFocus(); }));
    QTest::keyClicks(box, QStringLiteral("abc"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(model->IsExitButtonOn());
    EXPECT_FALSE(model->IsExternalResponseOn());
    EXPECT_EQ(mask->ActionQueue()->Count(), 1);
    EXPECT_EQ(finished, 0);
    mask->DestroyTevMaske();
    formloom::test::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mask.isNull();
    });
}

// Both item types lead to the same class. The up-down item differs by the attached spin buttons
// and by the type that the box reports.
TEST_F(EditBoxVariantsTest, LegacyEditAndUpDownItemsBecomeLegacyTextBoxes) {
    KORWEN_DlgItemTemplate item;
    item.Ablauf = 7;
    item.Bereich = 1;
    item.ItemType = int(KorWEN_TypeItem::UpDownControl);
    // The control gets no parent here, so the unique_ptr owns it and the cast pointer below is
    // only a view of it.
    std::unique_ptr<QWidget> upDown(MaskControlFactoryFor(KorWEN_TypeItem::UpDownControl)(item));
    auto* spinBox = qobject_cast<KorvaneTextBox*>(upDown.get());
    ASSERT_NE(spinBox, nullptr);
    EXPECT_TRUE(TextBoxSpinControlBehavior::GetIsTextBoxAttached(*spinBox));
    EXPECT_EQ(spinBox->GetKorvaneType(), KorWEN_TypeItem::UpDownControl);
    item.ItemType = int(KorWEN_TypeItem::Edit);
    std::unique_ptr<QWidget> edit(MaskControlFactoryFor(KorWEN_TypeItem::Edit)(item));
    auto* editBox = qobject_cast<KorvaneTextBox*>(edit.get());
    ASSERT_NE(editBox, nullptr);
    EXPECT_EQ(editBox->GetKorvaneType(), KorWEN_TypeItem::Edit);
}

TEST_F(EditBoxVariantsTest, ARefusedEnterInALegacyBoxShowsItsMessageOnce) {
    QPointer<CTevMaskeWpfWindow> mask = formloom::test::NewMaskWindow();
    auto* box = new KorvaneTextBox;
    auto* next = new KorvaneTextBox;
    mask->MainCanvasForDialogItems()->AddChild(box);
    mask->MainCanvasForDialogItems()->AddChild(next);
    ExpectWarning(QStringLiteral("does not support raise"));
    mask->Show();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->isVisible(); }));
    MakeInt(*box, 5);
    mask->activateWindow();
    box->setFocus();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->hasFocus(); }));
    // A real message box takes the focus away while it is open.
    int messages = 0;
    // Moving the focus from inside the handler makes the box lose it in the middle of its Enter
    // handling. If leaving the box checked the same bad text again, the count would be 2. The
    // handler answers for as long as this object lives.
    win::ScopedMessageBoxHandler answer([&](const win::MessageBoxRequest&) {
        ++messages;
        next->setFocus();
        QCoreApplication::processEvents();
        return win::IDOK;
    });
    // The selection lets the typed text replace the 5, so the box holds x1, which is no number.
    // After the refusal the value is 5 again and nothing is queued.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("x1"));
    QTest::keyClick(box, Qt::Key_Return);
    // Lets posted events run before the count is read, so that a second message which was merely
    // delayed is counted too.
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(box->GetIntValue(), 5);
    EXPECT_EQ(mask->ActionQueue()->Count(), 0);
    mask->DestroyTevMaske();
    formloom::test::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mask.isNull();
    });
}

// Only typing counts as an edit. The 5 set by code is left without a report, while the typed 7
// gives exactly one entry and can be read back as the value.
TEST_F(EditBoxVariantsTest, TheLegacyBoxReportsAnEditWhenTheFocusLeaves) {
    QPointer<CTevMaskeWpfWindow> mask = formloom::test::NewMaskWindow();
    auto* box = new KorvaneTextBox;
    auto* next = new KorvaneTextBox;
    mask->MainCanvasForDialogItems()->AddChild(box);
    mask->MainCanvasForDialogItems()->AddChild(next);
    ExpectWarning(QStringLiteral("does not support raise"));
    mask->Show();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->isVisible(); }));
    MakeInt(*box, 5);
    mask->activateWindow();
    box->setFocus();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->hasFocus(); }));
    next->setFocus(); // untouched: nothing to report
    ASSERT_TRUE(formloom::test::WaitFor([&] { return next->hasFocus(); }));
    EXPECT_EQ(mask->ActionQueue()->Count(), 0);
    box->setFocus();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return box->hasFocus(); }));
    // Without the selection the 7 would be added to the 5 instead of replacing it.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("7"));
    next->setFocus();
    ASSERT_TRUE(formloom::test::WaitFor([&] { return next->hasFocus(); }));
    EXPECT_EQ(mask->ActionQueue()->Count(), 1);
    EXPECT_EQ(box->GetIntValue(), 7);
    mask->DestroyTevMaske();
    formloom::test::WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return mask.isNull();
    });
}

// A number box does not stay empty as a text box does: after the clean-up it shows a text again
// and still holds 4.0.
TEST_F(EditBoxVariantsTest, CleaningANumberBoxKeepsItsValue) {
    BoxWindow window;
    auto* box = window.Add(new KorvaneEditBox);
    TextBoxCleanUpBehavior::SetIsTextBoxCleanUpAttached(*box, true);
    window.Show();
    MakeDouble(*box, 0.0, 10.0, 4.0);
    TextBoxCleanUpBehavior* cleanUp = TextBoxCleanUpBehavior::Of(*box);
    ASSERT_NE(cleanUp, nullptr);
    EXPECT_TRUE(cleanUp->isVisible());
    cleanUp->CleanUp();
    EXPECT_DOUBLE_EQ(box->GetDoubleValue(), 4.0);
    EXPECT_FALSE(box->text().isEmpty());
}

TEST_F(EditBoxVariantsTest, TheIconIsAsHighAsTheBoxLessFour) {
    // The side is the height less 4 and never negative: 24 gives 20, while 3 would give -1 and is
    // raised to 0.
    EXPECT_EQ(KorvaneEditBoxWithImage::IconSide(24.0), 20);
    EXPECT_EQ(KorvaneEditBoxWithImage::IconSide(3.0), 0);
    QWidget parent;
    // The parent on the stack deletes the box when the test ends.
    auto* box = new KorvaneEditBoxWithImage(&parent);
    box->resize(120, 24);
    // A picture part exists only once its property has been set, so callers must expect null
    // before that.
    EXPECT_EQ(box->ImagePart(), nullptr);
    box->SetValue(KorvaneEditBoxWithImage::VectorImageIdProperty, QStringLiteral("103"));
    ASSERT_NE(box->VectorImagePart(), nullptr);
    EXPECT_EQ(box->VectorImagePart()->geometry(), QRect(2, 2, 20, 20));
    // The icon covers 2 to 22, and the margin of 24 adds the same gap of 2 before the text begins.
    EXPECT_EQ(box->textMargins().left(), 24);
    box->SetValue(KorvaneEditBoxWithImage::IconBehindTextProperty, true);
    // Behind the text the gap of 2 is kept at the right edge: 120 - 2 - 20 = 98.
    EXPECT_EQ(box->VectorImagePart()->geometry(), QRect(98, 2, 20, 20));
    box->SetValue(KorvaneEditBoxWithImage::ImageSourceProperty, QStringLiteral(":/missing.png"));
    ASSERT_NE(box->ImagePart(), nullptr);
    // The image source takes the place of the vector icon, so that only one of them shows. The
    // test asks isHidden because the parent is never shown, and isVisible would be false in either
    // case.
    EXPECT_TRUE(box->VectorImagePart()->isHidden());
}

} // namespace
} // namespace KorvaneWpfControls

namespace KorvaneWpfControls {
namespace {

// Groups the tests that send keys and clicks to a box with a front text and a unit, or to an int
// box.
class EditBoxKeysTest : public EditBoxVariantsTestBase {};

TEST_F(EditBoxKeysTest, KeysKeepTheCaretBetweenTheFrontTextAndTheUnit) {
    BoxWindow window;
    auto* box = window.Add(new KorvaneEditBox);
    window.Show();
    box->InitKorvaneEditBoxForDoubleValue(
        20, 2, -100.0, 100.0, 0.0, KorvaneEditBox::DisplayFormatTypeEnum::Default, false, false,
        KorvaneEditBox::DimensionFactorTypeEnum::DimensionFactorType_Undefined, true,
        KorvaneEditBox::DisplayedUnitTypeEnum::UnitType_UserDefined, QStringLiteral("mm"),
        QStringLiteral("Wall"), QString(), false);
    box->SetDoubleValue(12.5);
    Focus(window, *box);
    const QString shown = box->text();
    // The edges are looked up in the shown text instead of being counted, so the test does not
    // depend on how the box separates front text, number and unit.
    const int start = int(shown.indexOf(box->GetTextFromEditBox()));
    const int end = start + int(box->GetTextFromEditBox().size());
    // A start above 0 proves that a front text is shown and also rules out the -1 of a failed
    // search. With a start of 0, Home would pass in any line edit.
    ASSERT_GT(start, 0) << shown.toStdString();
    // Each key starts where the one before left the caret. At the start Backspace and Left must do
    // nothing, and at the end Delete must not reach into the unit.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(box->cursorPosition(), start);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), shown);
    QTest::keyClick(box, Qt::Key_Left);
    EXPECT_EQ(box->cursorPosition(), start);
    QTest::keyClick(box, Qt::Key_End);
    EXPECT_EQ(box->cursorPosition(), end);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), shown);
    // Drops any selection, so that the one checked next can come only from the key.
    box->deselect();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), box->GetTextFromEditBox());
    // The user text is still selected from the step before, so the minus replaces it as a whole
    // instead of being appended.
    QTest::keyClick(box, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(box->GetTextFromEditBox(), u"-");
    box->SetDoubleValue(1.0); // leaves nothing to refuse when the window goes
}

TEST_F(EditBoxKeysTest, ClicksSelectTheUserTextOrKeepTheCaretInIt) {
    BoxWindow window;
    auto* other = window.Add(new KorvaneEditBox);
    auto* box = window.Add(new KorvaneEditBox);
    window.Show();
    box->InitKorvaneEditBoxForDoubleValue(
        20, 2, -100.0, 100.0, 0.0, KorvaneEditBox::DisplayFormatTypeEnum::Default, false, false,
        KorvaneEditBox::DimensionFactorTypeEnum::DimensionFactorType_Undefined, true,
        KorvaneEditBox::DisplayedUnitTypeEnum::UnitType_UserDefined, QStringLiteral("mm"),
        QStringLiteral("Wall"), QString(), false);
    box->SetDoubleValue(12.5);
    // Another box takes the focus first; otherwise the next click would not be the one that brings
    // the focus.
    Focus(window, *other);
    const QString user = box->GetTextFromEditBox();
    const int start = int(box->text().indexOf(user));
    // The click that brings the focus selects the user text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
    // The selection is waited for, so a result that is set only after the click has been handled
    // is accepted as well.
    EXPECT_TRUE(formloom::test::WaitFor([&] { return box->selectedText() == user; }));
    // A click into the front text of the focused box puts the caret at the start of the user text.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
    EXPECT_TRUE(formloom::test::WaitFor([&] {
        return !box->hasSelectedText() && box->cursorPosition() == start;
    })) << box->cursorPosition()
        << " " << start;
    box->setReadOnly(true);
    box->setCursorPosition(1);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
    QCoreApplication::processEvents();
    // The caret was put at 1, inside the front text. Had the rule for clicks been applied, it
    // would now stand at the start of the user text, and the events processed above give a late
    // correction its chance.
    EXPECT_LT(box->cursorPosition(), start); // a read-only box is left alone
}

TEST_F(EditBoxKeysTest, AnIntBoxTakesNoDecimalMark) {
    BoxWindow window;
    auto* box = window.Add(new KorvaneEditBox);
    window.Show();
    box->InitKorvaneEditBoxForIntValue(10, -1000, 1000, 0, KorvaneEditBox::DisplayFormatTypeEnum::Default,
                                       QString(), QString(), QString(), false);
    box->SetIntValue(12);
    Focus(window, *box);
    // At the end of the text an accepted mark would show up behind the 12.
    box->setCursorPosition(int(box->text().size()));
    QTest::keyClick(box, Qt::Key_Period);
    QTest::keyClick(box, Qt::Key_Comma);
    EXPECT_EQ(box->text(), u"12");
    // Without a selection the minus is appended, which gives a text that is no valid number.
    QTest::keyClick(box, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(box->text(), u"12-");
    // Puts a valid number back before the window closes.
    box->SetIntValue(1);
}

} // namespace
} // namespace KorvaneWpfControls
