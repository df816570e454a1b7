/*
 * Checks the static queries that turn a mask control into a state record, a text, a number or an
 * index, and the rules behind tab messages. The tests build controls directly and pass them to the
 * queries without a dialog service, so a failure points at the queries or the controls. State
 * records come back as raw pointers and go through one helper that takes ownership; texts, values
 * and indices are compared directly. The last two tests cover a null control and the layout of the
 * dialog rectangle.
 */
#include "engine/manager/mask_item_queries.h"

#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/button_text.h"
#include "include/tevkor/resource_store.h"
#include "legacy/model/control_property.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "tests/fixture/test_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <malloc.h>

#include <memory>

namespace {

using namespace KorvaneWpfControls;
namespace State = KorWenState;

class MaskItemQueriesTest : public formloom::test::FormloomTest {};

// A mask combo box as the control library will make them.
class MaskCombo : public QComboBox, public ITevMaskeWpfControl {
public:
    void accept(ITevMaskeWpfVisitor&) override {}
    // On an editable box currentText() is the content of the edit field, so it need not match any
    // entry.
    QString GetText() const override { return currentText(); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Combobox; }
};

// Takes ownership of the raw record, so it is freed when the returned pointer dies. In an EXPECT
// that is the end of the statement: reading a member there is fine, keeping a pointer into the
// record is not.
std::unique_ptr<KORWEN_DlgItemTemplate> StateOf(QObject* control, std::uint32_t stateType) {
    return std::unique_ptr<KORWEN_DlgItemTemplate>(MaskItemQueries::GetItemState(control, 5, 1, stateType));
}

TEST_F(MaskItemQueriesTest, TabMessagesCountSelectAndEnableOnlyPagesThatExist) {
    struct Case {
        int message, ablauf, parameter;
        int result, select, enablePage;
        bool enable;
    };
    // Three pages, the first selected.
    const Case cases[] = {
        {1, 0, 0, 3, -1, -1, false},  {2, 0, 2, 2, 2, -1, false},   {2, 0, 3, 0, -1, -1, false},
        {2, 0, -1, 0, -1, -1, false}, {3, 1, 0, 0, -1, 1, false},   {3, 2, 7, 0, -1, 2, true},
        {3, 3, 1, 0, -1, -1, false},  {3, -1, 1, 0, -1, -1, false}, {4, 0, 0, 0, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "message " << c.message << " ablauf " << c.ablauf << " parameter " << c.parameter);
        // Only a decision is returned, so the rules can be checked without a widget. Message 2
        // takes its page from the parameter, message 3 from ablauf, where a parameter other than
        // zero enables: {3, 2, 7} enables page 2. A page of -1 means that nothing is to be
        // changed.
        const auto effect = MaskItemQueries::TabMessage(3, 0, c.message, c.ablauf, c.parameter);
        EXPECT_EQ(effect.result, c.result);
        EXPECT_EQ(effect.selectPage, c.select);
        EXPECT_EQ(effect.enablePage, c.enablePage);
        EXPECT_EQ(effect.enable, c.enable);
    }

    KorvaneTabControl tabs;
    for (const char* title : {"A", "B", "C"})
        tabs.addTab(new QWidget, QString::fromLatin1(title));
    EXPECT_EQ(MaskItemQueries::SendMessage(&tabs, 0, 2, 9), 0);
    EXPECT_EQ(tabs.currentIndex(), 0);
    // Page 5 does not exist. Had it been clamped to the last page, index 2 would now be disabled.
    EXPECT_EQ(MaskItemQueries::SendMessage(&tabs, 5, 3, 0), 0);
    EXPECT_TRUE(tabs.isTabEnabled(2));
    EXPECT_EQ(MaskItemQueries::SendMessage(&tabs, 0, 2, 1), 1);
    EXPECT_EQ(MaskItemQueries::GetItemValue(&tabs, State::SelectedIndex), 1.0);
}

TEST_F(MaskItemQueriesTest, APlacementQueryWithAButtonRecordAnswersTheRectangleAlone) {
    KorvaneButton button;
    CTevMaskeWpfWindow::SetSettingsOfControl(&button, new ControlProperty(&button));
    ASSERT_NE(CTevMaskeWpfWindow::GetSettingsOfControl(&button), nullptr);
    // A new widget has a default size that is not zero, so the empty size must be set to reach the
    // substitute picture size.
    button.resize(0, 0);

    const auto record = StateOf(&button, State::ButtonRecordFromModel | State::Placement);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->TypeBlock, nullptr);
    // The button record was replaced by the rectangle, not left behind.
    EXPECT_LT(malloc_usable_size(record->TypeBlock), sizeof(BUTTONTEXT));
    // The block is read as four doubles in the order left, top, right, bottom. With a scale of
    // 1.25 the expected width would be 618.75.
    const auto* rect = static_cast<const double*>(record->TypeBlock);
    const double f = GetDpiScale(false);
    // An element without size stands for a picture of 495 x 300.
    EXPECT_EQ(rect[2] - rect[0], 495 * f);
    EXPECT_EQ(rect[3] - rect[1], 300 * f);

    const auto only = StateOf(&button, State::ButtonRecordFromModel);
    ASSERT_NE(only->TypeBlock, nullptr);
    EXPECT_GE(malloc_usable_size(only->TypeBlock), sizeof(BUTTONTEXT));
}

TEST_F(MaskItemQueriesTest, StateTextAndValueOfTheFrameworkControls) {
    QWidget window;
    auto* box = new KorvaneCheckBox(&window);
    box->setEnabled(false);
    box->setVisible(false);
    box->setChecked(false);
    // The parent is never shown, so hiding the box explicitly keeps the expected bit independent
    // of how visibility is judged.
    EXPECT_EQ(StateOf(box, State::GeneralState)->State, State::Hidden | State::Disable | State::NotChecked);

    KorvaneLabel label;
    // A placement query of a label without image size is a caller error: reported, answered without block.
    ExpectWarning(QStringLiteral("ImageWidth & GetImageHeight must be different from zero"));
    EXPECT_EQ(StateOf(&label, State::Placement)->TypeBlock, nullptr);
    label.SetValue(ui::Label::ContentProperty, QVariant(QStringLiteral("a__b")));
    // The text query resolves the doubled underscore to a single one, while the state record below
    // keeps the content as it was set.
    EXPECT_EQ(MaskItemQueries::GetItemText(&label, State::Text), QStringLiteral("a_b"));
    EXPECT_EQ(StateOf(&label, State::Text)->Text, L"a__b");

    KorvaneRefPointButton refPoint;
    refPoint.SetValue(KorvaneRefPointButton::RefPointPositionProperty,
                      KorvaneRefPointButton::RefPoint_Position::TopLeft);
    EXPECT_EQ(MaskItemQueries::GetItemValue(&refPoint, State::Value), 4.0);
    EXPECT_EQ(MaskItemQueries::GetItemValue(&refPoint, State::Minimum), 0.0);
}

TEST_F(MaskItemQueriesTest, ComboIndicesCountNoSeparators) {
    QComboBox combo;
    combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
    combo.insertSeparator(1); // A, separator, B
    // Row 2 is B with one separator before it, so it counts as 1. Row 1 is the separator itself
    // and row 3 lies past the end; both give -1.
    EXPECT_EQ(MaskItemQueries::GetIndex_NoSeparatorInc(&combo, 2), 1);
    EXPECT_EQ(MaskItemQueries::GetIndex_NoSeparatorInc(&combo, 1), -1);
    EXPECT_EQ(MaskItemQueries::GetIndex_NoSeparatorInc(&combo, 3), -1);
    combo.setCurrentIndex(2);
    // Values count from one so that 0 can mean no selection: B has index 1 without separators,
    // which gives 2.
    EXPECT_EQ(MaskItemQueries::GetItemValue(&combo, State::Value), 2.0);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(&combo, 1, 0), 2);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(&combo, 2, 1), 1);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(&combo, 2, 0), 0);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(&combo, 3, 0), -1);
    combo.setCurrentIndex(-1);
    EXPECT_EQ(MaskItemQueries::GetItemValue(&combo, State::Value), 0.0);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(&combo, 1, 0), 0);

    // Typed text that matches no entry is the value text of an editable combo box.
    MaskCombo editable;
    editable.addItem(QStringLiteral("A"));
    editable.setEditable(true);
    // Adding the first entry selected it. The selection is cleared before the text is typed,
    // because changing the index rewrites the edit field.
    editable.setCurrentIndex(-1);
    editable.setEditText(QStringLiteral("typed"));
    EXPECT_EQ(MaskItemQueries::GetItemText(&editable, State::Value), QStringLiteral("typed"));
    // With a read-only field and no selected entry there is no value text left.
    editable.lineEdit()->setReadOnly(true);
    EXPECT_EQ(MaskItemQueries::GetItemText(&editable, State::Value), QString());
}

TEST_F(MaskItemQueriesTest, AMissingControlGivesTheNeutralAnswers) {
    EXPECT_EQ(StateOf(nullptr, State::GeneralState), nullptr);
    EXPECT_EQ(MaskItemQueries::GetItemValue(nullptr, State::Value), 0.0);
    EXPECT_EQ(MaskItemQueries::GetItemText(nullptr, State::Text), QString());
    // Here -1 means no control; a combo box without a selection answers 0 to the same question.
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(nullptr, 1, 0), -1);
    EXPECT_EQ(MaskItemQueries::SendMessage(nullptr, 0, 1, 0), 0);
}

TEST_F(MaskItemQueriesTest, TheDialogRectangleIsStoredInTheOrderNativeCodeReads) {
    const int values[6] = {0, 0, 320, 200, 320, 200};
    win::RECT rect;
    int dx = 0;
    int dy = 0;
    // Top receives the larger number and bottom the smaller, so the height is top - bottom = 200 -
    // 0.
    MaskItemQueries::StoreDialogRect(values, &rect, &dx, &dy);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 200);
    EXPECT_EQ(rect.right, 320);
    EXPECT_EQ(rect.bottom, 0);
    EXPECT_EQ(dx, 320);
    EXPECT_EQ(dy, 200);
    // Each target may be null; the call only has to return.
    MaskItemQueries::StoreDialogRect(values, nullptr, nullptr, nullptr);
}

} // namespace
