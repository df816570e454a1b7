// Scroll bars and sliders of masks built from item records: what the records make of them, what they
// report to native code and what they do not, and their buddy boxes.
#include "controls/edit/korvane_edit_box.h"
#include "controls/sliders/korvane_scroll_bar.h"
#include "controls/sliders/korvane_slider.h"
#include "engine/windows/mask_action_queue.h"
#include "tests/engine/mask_build_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include <QTest>

#include <cstdlib>
#include <vector>

namespace {

using formloom::test::GiveBlock;
using formloom::test::Put;
using formloom::test::SetStateItem;
using formloom::test::WaitFor;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::KorvaneEditBox;
using KorvaneWpfControls::KorvaneScrollBar;
using KorvaneWpfControls::KorvaneSlider;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

enum { SliderItem = 1, BarItem, BuddySlider, TextBuddySlider };

class SliderMaskTest : public formloom::test::MaskBuildTest {
protected:
    static KORWEN_DlgItemTemplate Bar(int ablauf, Type type, double value, double minimum, double maximum,
                                      std::uint32_t flags, const wchar_t* format = L"") {
        KORWEN_DlgItemTemplate item = Item(ablauf, type);
        item.ButtonText = format;
        item.x = 10;
        item.y = short(40 * ablauf);
        item.cx = 240;
        item.cy = flags & KORWEN_ScrollBarEx::Vertical ? 120 : 22;
        auto* block = reinterpret_cast<KORWEN_ScrollBarEx*>(GiveBlock(item, sizeof(KORWEN_ScrollBarEx)));
        block->Value = value;
        block->Minimum = minimum;
        block->Maximum = maximum;
        block->Flags = flags;
        return item;
    }
    // A mask with a real id writes itself out, and opens from that export the next time when converted
    // masks are switched on: a second mask of other records in one test takes a Folge of its own.
    CTevMaskeWpfWindow* Shown(std::initializer_list<KORWEN_DlgItemTemplate> items, int folge = 7) {
        CTevMaskeWpfWindow* mask = Build(31, folge, items);
        if (!mask)
            return nullptr;
        EXPECT_EQ(m_service->DisplayKorWenDialog(31, folge), 1);
        EXPECT_TRUE(WaitFor([&] { return mask->isVisible() && mask->isActiveWindow(); }));
        return mask;
    }
    std::vector<KORWEN_TransferActionData> Actions(CTevMaskeWpfWindow& mask) {
        QCoreApplication::processEvents();
        std::vector<KORWEN_TransferActionData> records;
        const auto queue = mask.ActionQueue();
        while (queue && queue->Count() > 0) {
            KORWEN_TransferActionData r;
            if (queue->WaitForNextAction(&r) != 1)
                break;
            records.push_back(r);
        }
        return records;
    }
    double Value(int ablauf) {
        return m_service->GetItemValueKorWenDialog(ablauf, Bereich, int(State::Value));
    }
};

TEST_F(SliderMaskTest, TheRecordsSetUpTheBarsAndTheUsersMovesReachNativeCode) {
    ExpectWarning(QStringLiteral("does not support raise"));
    CTevMaskeWpfWindow* mask = Shown({Bar(SliderItem, Type::Slider, 12.7, 0, 50, 0),
                                      Bar(BarItem, Type::ScrollBar, 3, 0, 20, KORWEN_ScrollBarEx::Vertical)});
    ASSERT_NE(mask, nullptr);
    auto* slider = qobject_cast<KorvaneSlider*>(mask->GetTevControl(SliderItem, Bereich));
    auto* bar = qobject_cast<KorvaneScrollBar*>(mask->GetTevControl(BarItem, Bereich));
    ASSERT_TRUE(slider && bar);
    EXPECT_EQ(slider->Maximum(), 50.0);
    EXPECT_EQ(slider->GetValue(ui::RangeBase::LargeChangeProperty), 10.0);
    EXPECT_EQ(bar->GetValue(ui::RangeBase::OrientationProperty), Qt::Vertical);
    EXPECT_DOUBLE_EQ(Value(SliderItem), 12.7);
    EXPECT_TRUE(Actions(*mask).empty()) << "building is no user action";

    // A slider at 12.7 moved by a key: the record carries the new value cut to an integer.
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_PageDown);
    const std::vector<KORWEN_TransferActionData> moves = Actions(*mask);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].Ablauf, SliderItem);
    EXPECT_EQ(moves[0].ControlType, int(Type::Slider));
    EXPECT_EQ(moves[0].IntValue, 13);
    EXPECT_EQ(moves[0].Value, 13.0);
    EXPECT_EQ(moves[1].Ablauf, BarItem);
    EXPECT_EQ(moves[1].ControlType, int(Type::ScrollBar));
    EXPECT_EQ(moves[1].IntValue, 13);
    EXPECT_DOUBLE_EQ(Value(SliderItem), 13.7);
}

TEST_F(SliderMaskTest, WhatNativeCodeSetsIsNotReportedBack) {
    ExpectWarning(QStringLiteral("does not support raise"));
    CTevMaskeWpfWindow* mask =
        Shown({Bar(SliderItem, Type::Slider, 5, 0, 50, 0), Bar(BarItem, Type::ScrollBar, 5, 0, 50, 0)});
    ASSERT_NE(mask, nullptr);
    for (int ablauf : {int(SliderItem), int(BarItem)}) {
        SCOPED_TRACE(ablauf);
        KORWEN_DlgItemTemplate value = SetStateItem(ablauf, Bereich, State::Value);
        formloom::test::GiveValue(value, 30);
        EXPECT_EQ(m_service->SetStateItemKorWenDialog(&value), 1);
        EXPECT_EQ(Value(ablauf), 30.0);
        // A range sets the limits first, so a value beyond the old maximum stands.
        KORWEN_DlgItemTemplate range = SetStateItem(ablauf, Bereich, State::ScrollBarValues);
        char* block = GiveBlock(range, sizeof(KORWEN_ScrollBarEx));
        Put(block, 8, 80.0);
        Put(block, 16, 10.0);
        Put(block, 24, 90.0);
        EXPECT_EQ(m_service->SetStateItemKorWenDialog(&range), 1);
        EXPECT_EQ(Value(ablauf), 80.0);
        EXPECT_EQ(m_service->GetItemValueKorWenDialog(ablauf, Bereich, int(State::Value)), 80.0);
    }
    EXPECT_TRUE(Actions(*mask).empty());
    auto* slider = qobject_cast<KorvaneSlider*>(mask->GetTevControl(SliderItem, Bereich));
    ASSERT_TRUE(slider);
    EXPECT_TRUE(slider->IsInputFromUser());
    // A value that is no number keeps the slider a number.
    KORWEN_DlgItemTemplate nan = SetStateItem(SliderItem, Bereich, State::Value);
    formloom::test::GiveValue(nan, std::nan(""));
    m_service->SetStateItemKorWenDialog(&nan);
    EXPECT_TRUE(std::isfinite(Value(SliderItem)));
}

TEST_F(SliderMaskTest, TheBuddyBoxTakesItsOwnValueAndTheBarsLimitsWithoutAModel) {
    ExpectWarning(QStringLiteral("does not support raise"));
    CTevMaskeWpfWindow* mask =
        Shown({Bar(BuddySlider, Type::Slider, 4, 0, 50, KORWEN_ScrollBarEx::ShowTextBox, L"F10.2"),
               Bar(BarItem, Type::ScrollBar, 2, 0, 20, 0)});
    ASSERT_NE(mask, nullptr);
    auto* slider = qobject_cast<KorvaneSlider*>(mask->GetTevControl(BuddySlider, Bereich));
    ASSERT_TRUE(slider);
    KorvaneEditBox* box = slider->BuddyTextBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->EditBoxType(), KorvaneEditBox::EditBoxTypeEnum::DoubleVal);
    box->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return box->hasFocus(); }));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("12.50"));
    // Leaving the box moves the slider to its value, not to the integer of its text.
    auto* other = qobject_cast<QWidget*>(mask->GetTevControl(BarItem, Bereich));
    other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return !box->hasFocus(); }));
    EXPECT_EQ(slider->Value(), 12.5);
    const std::vector<KORWEN_TransferActionData> actions = Actions(*mask);
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back().Ablauf, BuddySlider);
    EXPECT_EQ(actions.back().IntValue, 12);

    // A mask that pairs a slider with a text box is a programming error, told when the box is left.
    ExpectWarning(QStringLiteral("KorvaneSlider.BuddyTextBox must be type of IntVal or DoubleVal"));
    CTevMaskeWpfWindow* wrong =
        Shown({Bar(TextBuddySlider, Type::Slider, 4, 0, 50, KORWEN_ScrollBarEx::ShowTextBox, L"A20"),
               Bar(BarItem, Type::ScrollBar, 2, 0, 20, 0)},
              8);
    ASSERT_NE(wrong, nullptr);
    auto* textual = qobject_cast<KorvaneSlider*>(wrong->GetTevControl(TextBuddySlider, Bereich));
    ASSERT_TRUE(textual && textual->BuddyTextBox());
    EXPECT_EQ(textual->BuddyTextBox()->EditBoxType(), KorvaneEditBox::EditBoxTypeEnum::StringVal);
    textual->BuddyTextBox()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return textual->BuddyTextBox()->hasFocus(); }));
    QTest::keyClicks(textual->BuddyTextBox(), QStringLiteral("9"));
    qobject_cast<QWidget*>(wrong->GetTevControl(BarItem, Bereich))->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitFor([&] { return !textual->BuddyTextBox()->hasFocus(); }));
    EXPECT_EQ(textual->Value(), 4.0);

    // A bar standing alone has no item model: its buddy is an integer box with the bar's limits.
    KorvaneScrollBar alone;
    alone.SetValue(ui::RangeBase::MaximumProperty, 40.0);
    alone.SetValue(KorvaneScrollBar::IsTextBoxShownProperty, true);
    alone.BeginInit();
    alone.EndInit();
    ASSERT_TRUE(alone.BuddyTextBox());
    EXPECT_EQ(alone.BuddyTextBox()->EditBoxType(), KorvaneEditBox::EditBoxTypeEnum::IntVal);
    EXPECT_EQ(alone.BuddyTextBox()->MaxValue().toInt(), 40);
}

} // namespace
