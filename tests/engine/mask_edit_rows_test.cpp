// The edit boxes of masks built from item records: how they are created, what set-state calls do to them,
// how native code reads them, what an up-down box reports, the input layout of a dynamic mask, and the
// localisation passes of the export.
#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/korvane_spin_control.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/edit/text_box_spin_control_behavior.h"
#include "engine/windows/mask_action_queue.h"
#include "legacy/export/serialize_localized_content_visitor.h"
#include "legacy/visitors/ctev_wpf_init_control_visitor.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dock_panel.h"
#include "platform/ui/focus_manager.h"
#include "platform/ui/stack_panel.h"
#include "tests/engine/mask_build_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using formloom::test::GiveBlock;
using formloom::test::GiveValue;
using formloom::test::Put;
using formloom::test::SetStateItem;
using formloom::test::WaitFor;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::KorvaneEditBox;
using KorvaneWpfControls::KorvaneTextBox;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr int DynamicId = -1;

class MaskEditRowsTest : public formloom::test::MaskBuildTest {
protected:
    // The format text travels in ButtonText, while Text holds the first content. The row follows
    // from the number: box 1 is at y = 30 and box 2 at y = 60, so boxes of height 20 do not
    // overlap and can be clicked one by one.
    static KORWEN_DlgItemTemplate Box(int ablauf, const wchar_t* format, Type type = Type::Edit,
                                      const wchar_t* text = L"") {
        KORWEN_DlgItemTemplate item = Item(ablauf, type, text);
        item.ButtonText = format;
        item.cx = 120;
        item.y = short(30 * ablauf);
        return item;
    }
    // Returns null for a missing mask as well as for a control of another class, so a test needs
    // to assert only on the box.
    KorvaneTextBox* BoxOf(CTevMaskeWpfWindow* mask, int ablauf) const {
        return mask ? qobject_cast<KorvaneTextBox*>(mask->GetTevControl(ablauf, Bereich)) : nullptr;
    }
    // Sends one number under exactly the given command bits, which lets the tests try each command
    // alone or combined. The result is that of the service; 1 means that the call was accepted.
    int Set(int ablauf, std::uint32_t command, double value) {
        KORWEN_DlgItemTemplate call = SetStateItem(ablauf, Bereich, command);
        GiveValue(call, value);
        return m_service->SetStateItemKorWenDialog(&call);
    }
    int SetText(int ablauf, std::uint32_t command, const std::wstring& text) {
        KORWEN_DlgItemTemplate call = SetStateItem(ablauf, Bereich, command, text);
        return m_service->SetStateItemKorWenDialog(&call);
    }
    double Value(int ablauf, std::uint32_t valueType = State::Value) {
        return m_service->GetItemValueKorWenDialog(ablauf, Bereich, int(valueType));
    }
    std::wstring Text(int ablauf) {
        // The start text shows up in a comparison if the query writes nothing, where an empty
        // string could pass for the text of an empty box.
        std::wstring text = L"unset";
        m_service->GetItemTextKorWenDialog(ablauf, Bereich, int(State::Text), text);
        return text;
    }
};

TEST_F(MaskEditRowsTest, SetStateCallsAndQueriesGoByTheBoxesType) {
    enum { IntBox = 1, DoubleBox, DateBox, StringBox };
    CTevMaskeWpfWindow* mask = Build(9, 20,
                                     {Box(IntBox, L"I5;MIN=0.0;MAX=100.0"), Box(DoubleBox, L"F10.2"),
                                      Box(DateBox, L"D10"), Box(StringBox, L"A20", Type::Edit, L"first")});
    ASSERT_NE(mask, nullptr);
    for (int ablauf : {IntBox, DoubleBox, DateBox, StringBox})
        ASSERT_NE(BoxOf(mask, ablauf), nullptr) << ablauf;

    // The value is what the call sends and read is what the query must return. The two differ
    // where the type of the box changes the number: 41.6 is read as 42 from the integer box, and 7
    // as 0 from the text box.
    struct Case {
        int ablauf;
        double value;
        double read;
    };
    const Case values[] = {
        {IntBox, 41.6, 42}, // rounded
        {DoubleBox, 12.5, 12.5},
        {DateBox, 20260315, 20260315},
        {StringBox, 7, 0}, // a text has no value
    };
    for (const Case& c : values) {
        EXPECT_EQ(Set(c.ablauf, State::Value, c.value), 1);
        EXPECT_DOUBLE_EQ(Value(c.ablauf), c.read) << c.ablauf;
    }
    EXPECT_EQ(BoxOf(mask, DoubleBox)->GetTextFromEditBox(), QStringLiteral("12.50"));
    // An untouched box reads back what was set, not what it shows.
    Set(DoubleBox, State::Value, 12.3456);
    // The format F10.2 shows two decimals, so 12.3456 appears as 12.35 while the query below still
    // returns all four.
    EXPECT_EQ(BoxOf(mask, DoubleBox)->GetTextFromEditBox(), QStringLiteral("12.35"));
    EXPECT_DOUBLE_EQ(Value(DoubleBox), 12.3456);
    // Puts back a known value, so that the check after the NaN call can tell an ignored call from
    // a changed box.
    Set(DoubleBox, State::Value, 12.5);
    // Nothing that is not a number reaches a box.
    Set(DoubleBox, State::Value, std::numeric_limits<double>::quiet_NaN());
    // 1e300 is finite but far too large for an integer, so the box has to keep the 42 from the
    // table above.
    Set(IntBox, State::Value, 1e300);
    EXPECT_DOUBLE_EQ(Value(DoubleBox), 12.5);
    EXPECT_DOUBLE_EQ(Value(IntBox), 42);

    // Limits and default, each by its exact command.
    EXPECT_EQ(Set(IntBox, State::Minimum, 5), 1);
    EXPECT_EQ(Set(IntBox, State::Maximum, 50), 1);
    EXPECT_EQ(Set(IntBox, State::Default, 7), 1);
    EXPECT_DOUBLE_EQ(Value(IntBox, State::Minimum), 5);
    EXPECT_DOUBLE_EQ(Value(IntBox, State::Maximum), 50);
    EXPECT_DOUBLE_EQ(Value(IntBox, State::Default), 7);
    // An infinite limit is ignored like a value that is no number, and the minimum stays at 5.
    Set(IntBox, State::Minimum, std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(Value(IntBox, State::Minimum), 5);
    // A value command with other bits is no value command.
    Set(IntBox, State::Value | State::Minimum, 30);
    EXPECT_DOUBLE_EQ(Value(IntBox), 42);

    // Texts and the format, without a block.
    EXPECT_EQ(Text(StringBox), L"first");
    EXPECT_EQ(SetText(StringBox, State::Text, L"second"), 1);
    EXPECT_EQ(Text(StringBox), L"second");
    EXPECT_EQ(SetText(DoubleBox, State::FormatString, L"%.3f"), 1);
    EXPECT_EQ(BoxOf(mask, DoubleBox)->GetValue(KorvaneEditBox::FormatStringProperty), QStringLiteral("%.3f"));
    EXPECT_EQ(Text(StringBox), L"second") << "the format call names another box";

    // The state query tells the item type.
    std::unique_ptr<KORWEN_DlgItemTemplate> state(
        m_service->GetStateItemKorWenDialog(StringBox, Bereich, int(State::GeneralState | State::Text)));
    // The unique_ptr deletes the record that the query returned, so each state query hands its
    // caller a record to own.
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->ItemType, int(Type::Edit));
    EXPECT_EQ(state->Text, L"second");
}

TEST_F(MaskEditRowsTest, AnUpDownItemIsATextBoxWithSpinButtonsThatNativeCodeSetsReadsAndHears) {
    ExpectWarning(QStringLiteral("does not support raise"));
    constexpr int Layers = 1;
    CTevMaskeWpfWindow* mask = Build(9, 21, {Box(Layers, L"I2", Type::UpDownControl)});
    KorvaneTextBox* box = BoxOf(mask, Layers);
    ASSERT_NE(box, nullptr);
    // A scroll range sets the limits and then the value.
    KORWEN_DlgItemTemplate range = SetStateItem(Layers, Bereich, State::ScrollBarValues);
    char* block = GiveBlock(range, 4 * sizeof(double));
    // The block has room for four doubles. Those at offsets 8, 16 and 24 are the value, the
    // minimum and the maximum, here 3, 1 and 4, as the queries below confirm. The first eight
    // bytes are not written here.
    Put(block, 8, 3.0);
    Put(block, 16, 1.0);
    Put(block, 24, 4.0);
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&range), 1);
    EXPECT_DOUBLE_EQ(Value(Layers), 3);
    EXPECT_DOUBLE_EQ(Value(Layers, State::Minimum), 1);
    EXPECT_DOUBLE_EQ(Value(Layers, State::Maximum), 4);
    std::unique_ptr<KORWEN_DlgItemTemplate> state(
        m_service->GetStateItemKorWenDialog(Layers, Bereich, int(State::GeneralState)));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->ItemType, int(Type::UpDownControl));

    ASSERT_EQ(m_service->DisplayKorWenDialog(9, 21), 1);
    auto* spin = WpfGuiHelpers::TextBoxSpinControlBehavior::Of(*box);
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(WaitFor([&] { return spin->UpButton()->isVisible() && mask->isActiveWindow(); }));
    // The click is heard with the new number where a list tells its entry.
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    // Waiting for the queue first turns a click that was not reported into a failed assertion,
    // before the service is asked to wait for the next action.
    ASSERT_TRUE(WaitFor([&] { return mask->ActionQueue()->Count() > 0; }));
    KORWEN_TransferActionData action;
    ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
    EXPECT_EQ(action.Ablauf, Layers);
    EXPECT_EQ(action.Action, int(KorWEN_ActionType::UpDownCtrlCurValueChange));
    EXPECT_EQ(action.ControlType, int(Type::UpDownControl));
    // The click takes the box from 3 to 4, and Index carries this new number. 4 is also the
    // maximum, which sets up the second click below.
    EXPECT_EQ(action.Index, 4);
    EXPECT_DOUBLE_EQ(Value(Layers), 4);
    // At the limit a click changes nothing and is not reported.
    QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(Value(Layers), 4);
    EXPECT_EQ(mask->ActionQueue()->Count(), 0);
}

TEST_F(MaskEditRowsTest, CreationGivesWidthPlaceTextFocusRuleAndToolTipMarker) {
    KORWEN_DlgItemTemplate moving = Box(1, L"A20", Type::Edit, L"Oak");
    moving.x = 40;
    moving.cx = 150;
    KORWEN_DlgItemTemplate staying = Box(2, L"A20");
    // Only the second box gets this flag, so the pair shows both cases: without it
    // IsAutomaticFocusOn is true, with it false.
    staying.ExtraFlags = KorWenExtraFlag::NoFocusMoveAfterEdit;
    CTevMaskeWpfWindow* mask = Build(9, 22, {moving, staying});
    KorvaneTextBox* first = BoxOf(mask, 1);
    KorvaneTextBox* second = BoxOf(mask, 2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetValue(ui::FrameworkElement::WidthProperty), 150.0);
    EXPECT_EQ(ui::Canvas::GetLeft(*first), 40.0);
    // The top comes from Box, 30 * 1 for Ablauf 1, while the left edge and the width are the
    // values set on the record above.
    EXPECT_EQ(ui::Canvas::GetTop(*first), 30.0);
    EXPECT_EQ(first->GetTextFromEditBox(), QStringLiteral("Oak"));
    EXPECT_TRUE(first->GetValue(KorvaneEditBox::IsAutomaticFocusOnProperty));
    EXPECT_FALSE(second->GetValue(KorvaneEditBox::IsAutomaticFocusOnProperty));
    EXPECT_FALSE(KorvaneWpfControls::CTevWpfInitControlVisitor::ToolTipMarker(first).isEmpty());

    // A dynamic mask's box still gets the marker, since it has no tool tip of its own.
    CTevMaskeWpfWindow* dynamic =
        Build(DynamicId, DynamicId, {Item(1, Type::Static, L"Name:"), Box(2, L"A20"), FrameButton(103)});
    KorvaneTextBox* box = BoxOf(dynamic, 2);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(KorvaneWpfControls::CTevWpfInitControlVisitor::ToolTipMarker(box).isEmpty());
}

TEST_F(MaskEditRowsTest, ADynamicMaskWithALabelAndABoxGetsTheInputLayoutWithTheFocusInTheBox) {
    CTevMaskeWpfWindow* mask =
        Build(DynamicId, DynamicId,
              {Item(1, Type::Static, L"Distance:"), Box(2, L"G10"), FrameButton(103), FrameButton(104)});
    KorvaneTextBox* box = BoxOf(mask, 2);
    ASSERT_NE(box, nullptr);
    auto* dock = qobject_cast<ui::DockPanel*>(box->parentWidget());
    ASSERT_NE(dock, nullptr) << "the box moved into the input row";
    EXPECT_EQ(ui::DockPanel::GetDock(*box), ui::DockPanel::Dock::Right);
    EXPECT_EQ(box->GetValue(ui::FrameworkElement::MinWidthProperty), 40.0);
    // The focused element is asked of the mask's focus scope and not through hasFocus, because
    // this mask is never displayed and its widgets cannot hold the keyboard focus.
    EXPECT_EQ(ui::FocusManager::GetFocusedElement(*mask), box);
    // The box sits at the right of a dock panel, which in turn is a row of a stack panel, so the
    // old canvas is no longer its parent.
    EXPECT_NE(qobject_cast<ui::StackPanel*>(dock->parentWidget()), nullptr);
}

TEST_F(MaskEditRowsTest, TheExportShowsAMarkerForAWordAndPutsTheUserTextBackWithItsUnit) {
    using Visitor = KorvaneWpfControls::SerializeLocalizedContentVisitor;
    KORWEN_DlgItemTemplate word = Box(1, L"A20;TT=mm", Type::Edit, L"Oak");
    word.TextNumber = 5;
    KORWEN_DlgItemTemplate number = Box(2, L"A20", Type::Edit, L"12.5");
    CTevMaskeWpfWindow* mask = Build(9, 23, {word, number});
    KorvaneTextBox* named = BoxOf(mask, 1);
    KorvaneTextBox* numeric = BoxOf(mask, 2);
    ASSERT_TRUE(named && numeric);
    // Keeps the text as the box shows it, for comparison after both passes. Text is what is shown,
    // and GetTextFromEditBox is the user's own text.
    const QString shown = named->Text();
    Visitor::RecordedTexts recorded;
    // This pass has to come first, because it fills the recorded texts that the second pass needs
    // to put the user text back. Both boxes go through both passes, though only the word is
    // replaced by a marker.
    Visitor::instance().GenerateMarkupStringFromTextID(named, recorded);
    Visitor::instance().GenerateMarkupStringFromTextID(numeric, recorded);
    EXPECT_TRUE(named->Text().startsWith(QStringLiteral("[UseXamlElementSyntax|Localize")))
        << named->Text().toStdString();
    EXPECT_EQ(numeric->Text(), QStringLiteral("12.5")) << "a number is no word";
    EXPECT_EQ(recorded[named], QStringLiteral("Oak"));
    Visitor::instance().GenerateLocalizedStringFromTextID(named, recorded);
    Visitor::instance().GenerateLocalizedStringFromTextID(numeric, recorded);
    EXPECT_EQ(named->Text(), shown);
    EXPECT_EQ(named->GetTextFromEditBox(), QStringLiteral("Oak"));
    EXPECT_EQ(numeric->GetTextFromEditBox(), QStringLiteral("12.5"));
}

TEST_F(MaskEditRowsTest, AnEditReachesNativeCodeOnEveryWayOut) {
    ExpectWarning(QStringLiteral("does not support raise"));
    enum { Length = 1, Other = 2 };
    constexpr int OkId = 103;
    // Three targets are needed for the ways out: the box under test, a second box to click on, and
    // a frame button. Other is never edited, so actions with Length come from the first box alone.
    CTevMaskeWpfWindow* mask = Build(9, 24, {Box(Length, L"G10"), Box(Other, L"A20"), FrameButton(OkId)});
    KorvaneTextBox* box = BoxOf(mask, Length);
    KorvaneTextBox* other = BoxOf(mask, Other);
    ASSERT_TRUE(box && other);
    ASSERT_EQ(m_service->DisplayKorWenDialog(9, 24), 1);
    ASSERT_TRUE(WaitFor([&] { return box->isVisible() && mask->isActiveWindow(); }));
    QAbstractButton* ok = qobject_cast<QAbstractButton*>(mask->GetTevControl(OkId, KorWenFrameButtonBereich));
    ASSERT_NE(ok, nullptr);

    enum class Way { Enter, Tab, ClickElsewhere, ClickOk };
    int centimetres = 100;
    for (Way way : {Way::Enter, Way::Tab, Way::ClickElsewhere, Way::ClickOk}) {
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
        // The number grows with each way, from 101 to 104, so each pass makes a real change and an
        // old value cannot pass for the new one.
        ++centimetres;
        // Ctrl+A selects the old content so that the typed text replaces it. The unit is typed
        // too: 101cm has to be read back as 1010, ten times the number.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("%1cm").arg(centimetres));
        // The way out is taken from a timer, so it runs once the wait below processes events. The
        // loop variable way is captured by copy, and the other captures are references to locals
        // that outlive the pass.
        QTimer::singleShot(0, [&, way] {
            if (way == Way::Enter)
                QTest::keyClick(box, Qt::Key_Return);
            else if (way == Way::Tab)
                QTest::keyClick(box, Qt::Key_Tab);
            else if (way == Way::ClickElsewhere)
                QTest::mouseClick(other, Qt::LeftButton);
            else
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        // The edit comes first, whatever follows it.
        ASSERT_TRUE(WaitFor([&] { return mask->ActionQueue()->Count() > 0; })) << "lost on way " << int(way);
        KORWEN_TransferActionData action;
        ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
        EXPECT_EQ(action.Ablauf, Length) << int(way);
        EXPECT_EQ(action.Action, int(KorWEN_ActionType::KillFocus)) << int(way);
        EXPECT_DOUBLE_EQ(Value(Length), centimetres * 10.0) << int(way);
        // A click on the button gives two actions in a fixed order: first the finished edit, then
        // the button itself. Native code thus knows the new value before it hears of OK.
        if (way == Way::ClickOk) {
            ASSERT_TRUE(WaitFor([&] { return mask->ActionQueue()->Count() > 0; }));
            ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
            EXPECT_EQ(action.Ablauf, OkId);
        }
        // Whatever else a way has queued is taken out here, so that the next pass starts with an
        // empty queue and its first action is the edit.
        while (mask->ActionQueue()->Count() > 0)
            m_service->WaitForNextActionKorWenDialog(&action);
    }
}

} // namespace
