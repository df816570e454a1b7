/*
 * Exercises a legacy combo box inside a shown mask window: which changes it reports to the
 * window's action queue, which keys it claims, and how value and index queries describe it. Every
 * fixture test starts with three entries, the first selected and the combo focused. Input goes in
 * as key events or direct calls; Taken() then drains the queue, so a later count covers what was
 * queued since the last drain. Steps within a test build on the selection left by the step before,
 * so their order matters.
 */
#include "controls/wrapped/korvane_combo_box.h"

#include "engine/manager/mask_item_queries.h"
#include "engine/windows/mask_action_queue.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/additional_info.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "platform/win/synchronization.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;
namespace State = KorWenState;

// Takes the Escape keys that reach a window.
class EatEscape : public QObject {
public:
    // Returning true stops Qt from passing the event on to the watched object. The type is tested
    // first because the cast to QKeyEvent holds only for key events.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        ++eaten;
        return true;
    }
    // Lets a test prove that Escape got as far as the window.
    int eaten = 0;
};

// A legacy combo in a shown mask window, reporting every choice.
class ComboBoxTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_window = NewMaskWindow();
        // The 4 and 2 come back as Ablauf and Bereich in the records, and they address the combo
        // in set-state items and in SetFocusToControl.
        m_combo = AddToMask(*m_window, new KorvaneComboBox, 4, 2);
        WantExternalResponse(m_combo);
        for (const char* text : {"Red", "Green", "Blue"})
            m_combo->AddItem(QString::fromLatin1(text));
        m_combo->setCurrentIndex(0);
        ExpectWarning(QStringLiteral("does not support raise"));
        m_window->Show();
        m_window->activateWindow();
        m_combo->setFocus();
        // Focus arrives through the event loop, hence the wait. If it fails, the fatal assertion
        // in SetUp keeps the test body from running.
        ASSERT_TRUE(WaitFor([&] { return m_combo->hasFocus(); }));
    }
    // The window goes before the base fixture is torn down. If it has already been destroyed, the
    // QPointer is null and the delete does nothing.
    void TearDown() override {
        delete m_window.data();
        FormloomTest::TearDown();
    }
    // The records queued, oldest first; the queue is emptied.
    std::vector<KORWEN_TransferActionData> Taken() {
        std::vector<KORWEN_TransferActionData> records;
        const std::shared_ptr<MaskActionQueue> queue = m_window->ActionQueue();
        // Count is checked before each take, so an empty queue ends the loop instead of leading to
        // a wait for a record.
        while (queue->Count() > 0) {
            KORWEN_TransferActionData record;
            queue->WaitForNextAction(&record);
            records.push_back(record);
        }
        return records;
    }
    bool IdleEventSet() const {
        // A timeout of zero polls: the call returns at once and tells whether the event is
        // signalled.
        return win::WaitForSingleObject(m_window->GetThreadGetsIdleEvent(), 0) == win::WAIT_OBJECT_0;
    }

    QPointer<CTevMaskeWpfWindow> m_window;
    // Not deleted by the fixture, which deletes just the window.
    KorvaneComboBox* m_combo = nullptr;
};

TEST_F(ComboBoxTest, AKeyboardChoiceIsReportedOnceAndNativeChangesNever) {
    QTest::keyClick(m_combo, Qt::Key_Down);
    EXPECT_EQ(m_combo->currentIndex(), 1);
    EXPECT_TRUE(IdleEventSet());
    auto records = Taken();
    // Fatal on a mismatch, so that records[0] is not read from an empty vector.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Ablauf, 4);
    EXPECT_EQ(records[0].Bereich, 2);
    EXPECT_EQ(records[0].ControlType, int(KorWEN_TypeItem::Combobox));
    // The choice was made by key, yet the record's action is LeftButton.
    EXPECT_EQ(records[0].Action, int(KorWEN_ActionType::LeftButton));
    EXPECT_EQ(records[0].Index, 1);
    EXPECT_EQ(records[0].Text, L"Green");

    // Changed by code, by a set-state record, or down at the last entry: nothing to report.
    m_combo->setCurrentIndex(2);
    auto item = SetStateItem(4, 2, State::Value);
    // Values count from one: 1.0 moves the combo from index 2 to index 0.
    GiveValue(item, 1.0);
    CTevWpfUpdateControlVisitor::instance().UpdateControl(&item);
    EXPECT_EQ(m_combo->currentIndex(), 0);
    m_combo->setCurrentIndex(2);
    // Index 2 is the last of three entries, so Down changes nothing. The check that follows covers
    // all the silent steps, since the queue was not drained between them.
    QTest::keyClick(m_combo, Qt::Key_Down);
    EXPECT_TRUE(Taken().empty());

    // A model that asks for no external response hears nothing either.
    ModelOf(m_combo)->Flags()->SetValue(AdditionalInfo::Flag_ExternalResponseProperty, false);
    EXPECT_FALSE(m_combo->shouldNotifyOldMasksLogicOnSelectionChanged());
    // Up still moves the selection from 2 to 1; with the flag off just the report is missing.
    QTest::keyClick(m_combo, Qt::Key_Up);
    EXPECT_EQ(m_combo->currentIndex(), 1);
    EXPECT_TRUE(Taken().empty());
}

TEST_F(ComboBoxTest, EnterWithTypedTextReportsAndPaletteKeysGoToTheHost) {
    m_combo->SetIsEditable(true);
    m_combo->setFocus();
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("Red"));
    // With the old text selected, typing replaces "Red" instead of adding to it.
    m_combo->lineEdit()->selectAll();
    QTest::keyClicks(m_combo, QStringLiteral("Purple"));
    // Text that matches no entry drops the selection to -1, and typing alone queues nothing; the
    // record comes with Enter.
    EXPECT_EQ(m_combo->currentIndex(), -1);
    EXPECT_TRUE(Taken().empty());
    // Typed text that matches no entry is the combo's value text.
    EXPECT_EQ(MaskItemQueries::GetItemText(m_combo, State::Value), QStringLiteral("Purple"));

    // Built by hand rather than with keyClick so that its accepted flag can be read after
    // delivery. sendEvent is synchronous and takes no ownership, so a local event will do.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m_combo, &enter);
    EXPECT_TRUE(enter.isAccepted());
    auto records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Text, L"Purple");
    EXPECT_EQ(m_combo->count(), 3); // typed text makes no entry

    struct Case {
        unsigned key;
        bool editable, wanted;
    };
    // F4 is wanted even without an edit field, while Enter and letters are wanted only by the
    // editable combo.
    const Case cases[] = {{KorvaneComboBox::KeyF4, false, true},
                          {KorvaneComboBox::KeyEnter, false, false},
                          {'A', false, false},
                          {KorvaneComboBox::KeyEnter, true, true},
                          {KorvaneComboBox::KeyEscape, true, true},
                          {'A', true, true}};
    KorvaneComboBox plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ((c.editable ? *m_combo : plain).WantsKeyDown(c.key), c.wanted);
    }

    // With this property set, Return still reports the text, but the next Enter is left to the
    // host: WantsKeyDown turns false for it. Another key, Left here, makes the combo want Enter
    // again.
    m_combo->SetValue(KorvaneComboBox::IsPaletteKeyDownBehaviorProperty, true);
    QTest::keyClick(m_combo, Qt::Key_Return);
    EXPECT_FALSE(m_combo->WantsKeyDown(KorvaneComboBox::KeyEnter));
    EXPECT_EQ(Taken().size(), 1u);
    QTest::keyClick(m_combo, Qt::Key_Left);
    EXPECT_TRUE(m_combo->WantsKeyDown(KorvaneComboBox::KeyEnter));
    // The Escape the combo leaves to the host would end the mask here; the test keeps the window.
    EatEscape keeper;
    m_window->installEventFilter(&keeper);
    QTest::keyClick(m_combo, Qt::Key_Escape);
    EXPECT_EQ(keeper.eaten, 1);
    EXPECT_FALSE(m_combo->WantsKeyDown(KorvaneComboBox::KeyEscape));
    // Escape also gives up the focus, and that loss is what queues the record checked below.
    EXPECT_FALSE(m_combo->hasFocus());
    // Leaving the combo with typed text and nothing selected reports the text.
    records = Taken();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Text, L"Purple");
}

TEST_F(ComboBoxTest, FocusFromNativeCodeOpensTheDropDown) {
    // Focus is dropped first so that the native call brings about a real focus change.
    m_combo->clearFocus();
    ExpectWarning(QStringLiteral("does not support grabbing"));
    EXPECT_EQ(m_window->SetFocusToControl(4, 2), 1);
    EXPECT_TRUE(WaitFor([&] { return m_combo->view()->isVisible(); }));
    m_combo->hidePopup();
    // Opening and closing the list without a choice is not reported.
    EXPECT_TRUE(Taken().empty());
}

TEST_F(ComboBoxTest, QueriesCountNoSeparators) {
    m_combo->insertSeparator(1); // Red, separator, Green, Blue
    m_combo->setCurrentIndex(3);
    // Blue has Qt index 3, but with the separator left out it is the third entry, and the value
    // counts from one: 3.0.
    EXPECT_EQ(MaskItemQueries::GetItemValue(m_combo, State::Value), 3.0);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(m_combo, 1, 0), 3);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(m_combo, 2, 2), 1);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(m_combo, 2, 1), 0);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(m_combo, 7, 0), -1);
    EXPECT_EQ(MaskItemQueries::GetItemText(m_combo, State::Text), QStringLiteral("Blue"));
    // The value text is empty while an entry is selected; the typed-text test gets it filled when
    // nothing is.
    EXPECT_EQ(MaskItemQueries::GetItemText(m_combo, State::Value), QString());
    m_combo->setCurrentIndex(-1);
    // Since positions count from one, 0 is free to mean that nothing is selected.
    EXPECT_EQ(MaskItemQueries::GetItemValue(m_combo, State::Value), 0.0);
    EXPECT_EQ(MaskItemQueries::GetDboxIndex(m_combo, 1, 0), 0);

    // Select-by-index skips the separator; positions outside the entries do nothing.
    m_combo->SelectBySeparatorFreeIndex(1);
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("Green"));
    m_combo->SelectBySeparatorFreeIndex(5);
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("Green"));
    // Unlike 5, which leaves Green selected, -1 clears the selection.
    m_combo->SelectBySeparatorFreeIndex(-1);
    EXPECT_EQ(m_combo->currentIndex(), -1);
}

TEST_F(ComboBoxTest, ItemHeightEnablingAndModelValue) {
    KorvaneComboBox combo;
    // Set before the entry is added; the entry's size hint then carries the height.
    combo.SetItemHeight(31);
    combo.AddItem(QStringLiteral("tall"));
    EXPECT_EQ(combo.itemData(0, Qt::SizeHintRole).toSize().height(), 31);
    EXPECT_EQ(combo.FindSelectedValueForComboBox(), -1);
    EXPECT_EQ(combo.GetValue(KorvaneComboBox::VerticalAlignmentProperty), ui::VerticalAlignment::Center);

    // A legacy item that is not disabled starts enabled.
    combo.setEnabled(false);
    CTevMaskeWpfWindow::SetSettingsOfControl(&combo, new ControlProperty);
    CTevMaskeWpfWindow::ActualiseInternal(&combo, 0x200);
    ModelOf(&combo)->SetValue(ControlProperty::DisplayedIValProperty, QVariant(7));
    combo.BeginInit();
    combo.EndInit();
    EXPECT_TRUE(combo.isEnabled());
    // The result is the model's displayed value, not a row: the combo has a single entry. Before a
    // model was attached it was -1.
    EXPECT_EQ(combo.FindSelectedValueForComboBox(), 7);
    combo.SetValue(KorvaneComboBox::SelectedItemTemplateNameProperty, QStringLiteral("upper"));
    EXPECT_EQ(combo.GetSpecialUpperTemplateName(), QStringLiteral("upper"));
}

} // namespace
