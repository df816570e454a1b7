// Attribute combo boxes in a mask built from item records, as native code builds and drives it.

#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_pattern_combo_box.h"
#include "engine/windows/mask_action_queue.h"
#include "include/formloom/wpf_dialog_id.h"
#include "tests/engine/document_mask_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/layer_values.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

class AttributeComboMaskTest : public DocumentMaskBuildTest {};

// The steps share one mask and build on each other: the four combos are created and checked, then
// set by value, then by quad, and at last the pen combo is locked. A step moved or added in
// between changes the start of the next.
TEST_F(AttributeComboMaskTest, ItemTypesBecomeAttributeCombosSizedAndFilledFromTheirRecords) {
    ExpectWarning(QStringLiteral("does not support raise"));
    KORWEN_DlgItemTemplate colour = Combo(2, Type::ColorCombo, 30);
    // The number in the init data sets the size of the list: 256 gives MaxColors 256 and as many
    // entries.
    colour.HostedInitData = std::make_shared<KorWenHostedControlInitData>(KorWenHostedControlInitData{256});
    KORWEN_DlgItemTemplate pattern = Combo(3, Type::PatternCombo, 60);
    pattern.cy = 140;
    KORWEN_DlgItemTemplate filling = Combo(4, Type::FillingCombo, 90);
    filling.cy = 110;
    // For the filling combo, 255 goes with WithZero() being false and a list of 255 entries.
    filling.HostedInitData = std::make_shared<KorWenHostedControlInitData>(KorWenHostedControlInitData{255});
    CTevMaskeWpfWindow* mask = Show(L"Attributes", {Combo(1, Type::PenCombo, 0), colour, pattern, filling});
    ASSERT_NE(mask, nullptr);
    auto* pens = qobject_cast<KorvaneLineThicknessComboBox*>(mask->GetTevControl(1, Bereich));
    auto* colours = qobject_cast<KorvaneColorComboBox*>(mask->GetTevControl(2, Bereich));
    auto* patterns = qobject_cast<KorvanePatternComboBox*>(mask->GetTevControl(3, Bereich));
    auto* fillings = qobject_cast<KorvaneFillingComboBox*>(mask->GetTevControl(4, Bereich));
    ASSERT_TRUE(pens && colours && patterns && fillings);
    EXPECT_EQ(colours->MaxColors(), 256);
    EXPECT_EQ(colours->ItemModel().Count(), 256);
    EXPECT_FALSE(fillings->WithZero());
    EXPECT_EQ(fillings->ItemModel().Count(), 255);
    EXPECT_GT(pens->ItemModel().Count(), 4);
    // The height of the control is not the record's cy: 140 becomes 40 for the pattern combo, and
    // 110 becomes 23 for the filling combo.
    EXPECT_EQ(patterns->GetValue(ui::FrameworkElement::HeightProperty), 40.0);
    EXPECT_EQ(fillings->GetValue(ui::FrameworkElement::HeightProperty), 23.0);
    EXPECT_EQ(pens->GetValue(ui::FrameworkElement::WidthProperty), 160.0);

    // Values are set by id and read by position.
    KORWEN_DlgItemTemplate value = SetStateItem(1, Bereich, State::Value, L"");
    GiveValue(value, 3);
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&value), 1);
    EXPECT_EQ(*pens->SelectedID(), 3);
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(1, Bereich, State::Value), 3.0);
    KORWEN_DlgItemTemplate colourValue = SetStateItem(2, Bereich, State::Value, L"");
    GiveValue(colourValue, 0);
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&colourValue), 1);
    // SelectedID is dereferenced to reach the id, so a missing selection stays distinct from the
    // id 0.
    EXPECT_EQ(*colours->SelectedID(), 0); // 0 is a colour, not "nothing"
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(2, Bereich, State::Value), 0.0);
    KORWEN_DlgItemTemplate patternValue = SetStateItem(3, Bereich, State::Value, L"");
    GiveValue(patternValue, 300);
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&patternValue), 1);
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(3, Bereich, State::Value), 300.0);

    // The selection quad's entry 0 clears; entry 2 selects the second.
    KORWEN_DlgItemTemplate quad = SetStateItem(1, Bereich, State::SelectedIndex, L"");
    char* block = GiveBlock(quad, 16);
    // The entry counts from one, so 2 ends up as currentIndex 1.
    Put<std::int32_t>(block, 0, 2);
    Put<std::int32_t>(block, 8, 1); // select, single mode
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&quad), 1);
    EXPECT_EQ(pens->currentIndex(), 1);

    // The layer supplies the pen: the native redraw command locks the combo.
    ASSERT_TRUE(klgaln_Set(1));
    KORWEN_DlgItemTemplate redraw = SetStateItem(1, Bereich, State::Redraw, L"");
    ASSERT_EQ(m_service->SetStateItemKorWenDialog(&redraw), 1);
    EXPECT_FALSE(pens->isEnabled());
    EXPECT_TRUE(pens->GetValue(KorvaneByLayerComboBox::IsConvertedIDProperty));
}

TEST_F(AttributeComboMaskTest, AChoiceByMouseInTheOpenDropDownReachesNativeCode) {
    ExpectWarning(QStringLiteral("does not support raise"));
    ExpectWarning(QStringLiteral("does not support grabbing"));
    CTevMaskeWpfWindow* mask = Show(L"Attributes", {Combo(1, Type::PenCombo, 0)});
    ASSERT_NE(mask, nullptr);
    auto* pens = qobject_cast<KorvaneLineThicknessComboBox*>(mask->GetTevControl(1, Bereich));
    ASSERT_TRUE(pens);
    ASSERT_TRUE(WaitFor([&] { return pens->isVisible() && mask->isActiveWindow(); }));
    pens->showPopup();
    QAbstractItemView* view = pens->view();
    ASSERT_TRUE(WaitFor([&] { return view->isVisible(); }));
    QElapsedTimer opened;
    opened.start();
    // Qt's combo popup can ignore a mouse release that follows its opening within the double-click
    // interval. Waiting that time out makes sure that the click below counts as a choice.
    ASSERT_TRUE(WaitFor([&] { return opened.elapsed() > QApplication::doubleClickInterval(); }));

    const QRect fifth = view->visualRect(view->model()->index(4, 0));
    // The x comes from the middle of the viewport and the y from the row, so the point lies in the
    // visible part even if the row's rectangle is wider.
    const QPoint at(view->viewport()->width() / 2, fifth.center().y());
    QTimer::singleShot(0, [&] {
        // The move comes first because the popup makes the row under the pointer current, and the
        // release then chooses the current row.
        QTest::mouseMove(view->viewport(), at);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    });
    KORWEN_TransferActionData action;
    // The timer's click runs inside this wait, which returns with the record of the choice.
    ASSERT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
    EXPECT_EQ(action.Ablauf, 1);
    EXPECT_EQ(action.ControlType, int(Type::PenCombo));
    EXPECT_EQ(action.Index, 5); // pens count from 1
    // The record can arrive while the popup is still open, so the combo's own selection is checked
    // only after the view has gone. Row 4 then shows as id 5.
    ASSERT_TRUE(WaitFor([&] { return !view->isVisible(); }));
    EXPECT_EQ(*pens->SelectedID(), 5);
    EXPECT_EQ(mask->ActionQueue()->Count(), 0); // the selection after the click is not reported again
}

} // namespace
