// The adaptive list in a built mask: native code fills it and hears of the user's choices, clicks and keys
// through the mask's action records, in separator-free positions.
#include "controls/edit/korvane_edit_box.h"
#include "controls/lists/adaptive_list_block.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_items_control_item_base.h"
#include "engine/windows/mask_action_queue.h"
#include "tests/engine/document_mask_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QTest>
#include <QTimer>

#include <cstring>

namespace {

using formloom::test::DocumentMaskBuildTest;
using formloom::test::WaitFor;
using KorvaneWpfControls::AdaptiveListBlock;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::KorvaneAdaptiveListBox;
using Type = KorWEN_TypeItem;
using Action = KorWEN_ActionType;
namespace State = KorWenState;

constexpr int ListAblauf = 1;
// The Ablauf of the mask's OK button, which a double click on a list entry is expected to report.
constexpr int OkId = 103;

// Each test shows a mask with one list, makes a gesture or sends a native record, and checks what
// the service answers. Shown leaves the action queue empty and the focus on the entries, so the
// records a test reads afterwards come from its own steps.
class AdaptiveListMaskTest : public DocumentMaskBuildTest {
protected:
    void SetUp() override {
        DocumentMaskBuildTest::SetUp();
        ExpectWarning(QStringLiteral("does not support raise"));
    }

    // A fill record of the list: its options and entries.
    static KORWEN_DlgItemTemplate Fill(std::int16_t mode, std::int16_t options, const QStringList& texts) {
        KORWEN_DlgItemTemplate fill;
        // Ablauf and Bereich must be those of the item record that built the list, since the
        // service finds the control by this pair.
        fill.Ablauf = std::uint16_t(ListAblauf);
        fill.Bereich = std::uint16_t(Bereich);
        fill.ItemType = int(Type::TextListbox);
        fill.State = State::ScrollBarValues;
        AdaptiveListBlock block;
        block.selectionMode = mode;
        block.options = options;
        // Both parts are needed by the tests: the edit box for typed text, the all and none
        // buttons for the tool button test.
        block.editBoxVisible = true;
        block.allNoneVisible = true;
        // With the add toggle checked, focusing the edit box is itself reported as a tool button.
        // Shown drains the queue for this reason, and the Enter test reads one such record before
        // it types.
        block.checkedButton = KorvaneAdaptiveListBox::AddButton;
        block.minimum = -1.0;
        block.maximum = -1.0;
        block.exitStatus = 1;
        for (const QString& text : texts)
            block.entries.push_back({0, text, 0});
        // Written last, because Write turns the block into the record's data as it stands, entries
        // included.
        fill.TypeBlock = AdaptiveListBlock::Write(block);
        return fill;
    }

    // A shown dynamic mask with a text list filled with `texts` and an OK button.
    KorvaneAdaptiveListBox* Shown(std::int16_t mode, const QStringList& texts) {
        KORWEN_DlgItemTemplate list = Item(ListAblauf, Type::TextListbox, L"Woods");
        list.cx = 200;
        list.cy = 160;
        CTevMaskeWpfWindow* mask = Show(L"Woods", {list, FrameButton(OkId)});
        if (!mask)
            return nullptr;
        // The item record above only creates the list; its mode, options and entries arrive with
        // this second record, sent as a set-state call once the mask exists.
        KORWEN_DlgItemTemplate fill = Fill(mode, AdaptiveListBlock::OptionAddButton, texts);
        EXPECT_EQ(m_service->SetStateItemKorWenDialog(&fill), 1);
        auto* shown = qobject_cast<KorvaneAdaptiveListBox*>(mask->GetTevControl(ListAblauf, Bereich));
        EXPECT_TRUE(shown);
        EXPECT_TRUE(WaitFor([&] { return shown && shown->isVisible() && mask->isActiveWindow(); }));
        // The EXPECT checks above do not leave the function, so this may return null or a list
        // without a view. Callers have to assert the pointer before they use it.
        if (!shown || !shown->ItemsView())
            return shown;
        // Wherever the first focus went (the edit box reports its checked tool button), start from the
        // entries with nothing queued.
        QCoreApplication::processEvents();
        shown->ItemsView()->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(WaitFor([&] { return shown->ItemsView()->hasFocus(); }));
        Drain();
        return shown;
    }

    // Empties the queue by reading records as native code does. The count is checked before every
    // read, because on an empty queue the service call would wait for a user action that nobody
    // makes.
    void Drain() {
        while (Top() && Top()->ActionQueue()->Count() > 0) {
            KORWEN_TransferActionData drained;
            m_service->WaitForNextActionKorWenDialog(&drained);
        }
    }

    // The next action record, after `gesture` ran from the event loop.
    KORWEN_TransferActionData Next(std::function<void()> gesture) {
        // Queued rather than run at once, so that the gesture happens while the service is
        // waiting, as a user's would. Call this with an empty queue, or an older record may be
        // returned instead of the gesture's own.
        QTimer::singleShot(0, std::move(gesture));
        KORWEN_TransferActionData action;
        EXPECT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
        return action;
    }

    // The point is in viewport coordinates, so mouse events must go to the view's viewport. The
    // row is a plain model row counted from zero.
    static QPoint RowCentre(KorvaneAdaptiveListBox& list, int row) {
        QListView* view = list.ItemsView();
        return view->visualRect(view->model()->index(row, 0)).center();
    }
};

TEST_F(AdaptiveListMaskTest, AClickedEntryIsReportedAndAnsweredInSeparatorFreePositions) {
    KorvaneAdaptiveListBox* list =
        Shown(1, {QStringLiteral("Oak"), QStringLiteral("Ash"), QStringLiteral("Elm")});
    ASSERT_TRUE(list && list->ItemsView());
    EXPECT_TRUE(list->IsListBoxInSM());
    EXPECT_EQ(list->GetKorvaneType(), Type::TextListbox);
    const KORWEN_TransferActionData action = Next(
        [&] { QTest::mouseClick(list->ItemsView()->viewport(), Qt::LeftButton, {}, RowCentre(*list, 1)); });
    EXPECT_EQ(action.Action, int(Action::LBSelectionChange));
    EXPECT_EQ(action.Ablauf, ListAblauf);
    // The selection record names the type Listbox although the control itself answers TextListbox;
    // the record of typed text, in a later test, carries TextListbox.
    EXPECT_EQ(action.ControlType, int(Type::Listbox));
    // The same entry is counted in two ways: for Ash in row 1, SelectedIndex answers 1, counting
    // from zero, while Value answers 2, counting from one.
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(ListAblauf, Bereich, int(State::SelectedIndex)), 1.0);
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(ListAblauf, Bereich, int(State::Value)), 2.0);
    EXPECT_EQ(m_service->GetDboxIndexKorWenDialog(ListAblauf, Bereich, 1, 0), 2);
    EXPECT_EQ(m_service->GetDboxIndexKorWenDialog(ListAblauf, Bereich, 2, 1), 1);
    // There are only three entries, so 7 names none of them and the answer is -1.
    EXPECT_EQ(m_service->GetDboxIndexKorWenDialog(ListAblauf, Bereich, 2, 7), -1);
    // The answer follows the mode given to Shown: 3 for mode 1 here, 0 for mode 2 in the next
    // test.
    EXPECT_EQ(m_service->SendMessageToKorWenDialog(ListAblauf, Bereich, 4, 0), 3); // single selection
    std::wstring text;
    m_service->GetItemTextKorWenDialog(ListAblauf, Bereich, int(State::Value), text);
    EXPECT_EQ(text, L"Ash");
    // Native code moves the selection without hearing of it again.
    KORWEN_DlgItemTemplate value = formloom::test::SetStateItem(ListAblauf, Bereich, State::Value);
    // Value counts from one when it is set as well, so 3 selects Elm, the last entry.
    formloom::test::GiveValue(value, 3);
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&value), 1);
    EXPECT_EQ(list->GetText(), QStringLiteral("Elm"));
    EXPECT_EQ(Top()->ActionQueue()->Count(), 0);
}

TEST_F(AdaptiveListMaskTest, ToolButtonsAreReportedAsPendingButtonsReadOnce) {
    KorvaneAdaptiveListBox* list = Shown(2, {QStringLiteral("Oak"), QStringLiteral("Ash")});
    ASSERT_TRUE(list);
    EXPECT_EQ(m_service->SendMessageToKorWenDialog(ListAblauf, Bereich, 4, 0), 0); // multiple selection
    // The button is looked up by its name in the template. The cast gives null if nothing fitting
    // is found, and the assertion then stops the test before the click.
    auto* all = qobject_cast<QAbstractButton*>(list->GetTemplateChild(u"ListBox_SelectAllButton"));
    ASSERT_TRUE(all && all->isVisible());
    const KORWEN_TransferActionData action = Next([&] { QTest::mouseClick(all, Qt::LeftButton); });
    EXPECT_EQ(action.Action, int(Action::LBButtonPressed));
    // The list selected nothing itself: native code decides.
    EXPECT_TRUE(list->SelectedRows().empty());
    // A pending button takes the place of the selected index for one read. The first call answers
    // -1001 and uses it up; the second answers -1, for no selection. Code that needs the button
    // must keep the first answer.
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(ListAblauf, Bereich, int(State::SelectedIndex)), -1001.0);
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(ListAblauf, Bereich, int(State::SelectedIndex)), -1.0);
}

TEST_F(AdaptiveListMaskTest, EnterReportsTheTypedTextAndADoubleClickIsTheOkButtonsClick) {
    KorvaneAdaptiveListBox* list = Shown(1, {QStringLiteral("Oak"), QStringLiteral("Ash")});
    ASSERT_TRUE(list && list->EditBox());
    list->EditBox()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return list->EditBox()->hasFocus(); }));
    // Focusing the edit box with the add toggle checked is a tool button of its own.
    KORWEN_TransferActionData pending;
    // Read before the typing starts, or Next would return this record in place of the text input.
    ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&pending), 1);
    EXPECT_EQ(pending.Action, int(Action::LBButtonPressed));
    // Differs from the -1001 of the select-all button, so the number tells which tool button was
    // meant. Reading it also uses it up.
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(ListAblauf, Bereich, int(State::SelectedIndex)), -1101.0);
    const KORWEN_TransferActionData typed = Next([&] {
        QTest::keyClicks(list->EditBox(), QStringLiteral("Beech"));
        QTest::keyClick(list->EditBox(), Qt::Key_Return);
    });
    EXPECT_EQ(typed.Action, int(Action::LBTextInput));
    // The first record after the keys already holds the whole word, so the text is reported on
    // Return and not letter by letter.
    EXPECT_EQ(typed.Text, L"Beech");
    EXPECT_EQ(typed.ControlType, int(Type::TextListbox));
    EXPECT_EQ(list->ItemCount(), 2); // native code adds entries, not the list
    // Drain what the typing reported, then double-click an entry.
    Drain();
    QListView* view = list->ItemsView();
    view->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(WaitFor([&] { return view->hasFocus(); }));
    // A single click goes first, as with a real mouse, and gives a record of its own. Reading that
    // record leaves the double click's for Next.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, RowCentre(*list, 0));
    KORWEN_TransferActionData click;
    ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&click), 1);
    const KORWEN_TransferActionData ok =
        Next([&] { QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, RowCentre(*list, 0)); });
    EXPECT_EQ(ok.Action, int(Action::LeftButton));
    // The record names the OK button and the Bereich of frame buttons, not the list, so native
    // code handles a double click like a press on OK.
    EXPECT_EQ(ok.Ablauf, OkId);
    EXPECT_EQ(std::uint16_t(ok.Bereich), KorWenFrameButtonBereich);
}

// The selection quad of native code: entry, multiple mode, select, state (0 disable, 1 enable, other select).
KORWEN_DlgItemTemplate Quad(int entry, int multiple, int select, int state) {
    // The block is four 32-bit integers at offsets 0, 4, 8 and 12, which makes the 16 bytes asked
    // for. The entry counts from one and skips separators.
    KORWEN_DlgItemTemplate quad = formloom::test::SetStateItem(ListAblauf, 1, State::SelectedIndex);
    char* block = formloom::test::GiveBlock(quad, 16);
    formloom::test::Put<std::int32_t>(block, 0, entry);
    formloom::test::Put<std::int32_t>(block, 4, multiple);
    formloom::test::Put<std::int32_t>(block, 8, select);
    formloom::test::Put<std::int32_t>(block, 12, state);
    return quad;
}

TEST_F(AdaptiveListMaskTest, SelectionQuadsSelectOrDisableEntriesBySeparatorFreePosition) {
    KorvaneAdaptiveListBox* list =
        Shown(2, {QStringLiteral("Oak"), QStringLiteral("-"), QStringLiteral("Ash"), QStringLiteral("Elm")});
    ASSERT_TRUE(list);
    // Row 1 becomes a separator, so Oak, Ash and Elm hold positions 1, 2 and 3 but rows 0, 2 and
    // 3. Position 3 therefore means row 3; were the separator counted, it would be Ash in row 2.
    list->ItemAt(1)->SetSeparatorType(KorvaneWpfControls::SeparatorTypeEnum::SingleLine);
    KORWEN_DlgItemTemplate select = Quad(3, 0, 1, 2);
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&select), 1);
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{3}); // the third entry that is no separator
    // With -1 the call answers how many entries are selected, here one; with 0 it answers the
    // position of the first of them, here 3.
    EXPECT_EQ(m_service->GetDboxIndexKorWenDialog(ListAblauf, Bereich, 1, -1), 1);
    EXPECT_EQ(m_service->GetDboxIndexKorWenDialog(ListAblauf, Bereich, 1, 0), 3);
    // The select field is 1 as before, but state 0 turns the quad into a disable order for the
    // entry.
    KORWEN_DlgItemTemplate disable = Quad(3, 0, 1, 0);
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&disable), 1);
    EXPECT_FALSE(list->ItemAt(3)->IsEnabled());
    // Only positions 1 to 3 exist. The call still answers 1, so its return value does not tell
    // whether an entry was found.
    KORWEN_DlgItemTemplate beyond = Quad(9, 0, 1, 2);
    EXPECT_EQ(m_service->SetStateItemKorWenDialog(&beyond), 1); // ignored
    EXPECT_EQ(Top()->ActionQueue()->Count(), 0);                // native changes are not reported back
}

} // namespace
