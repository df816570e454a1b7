/*
 * Pins down what the records that tell native code about user actions contain. Two tests click in
 * a shown window and read the record from its action queue, while the third hands records and
 * events straight to the describe visitor. The control's class decides which index goes in;
 * whether a record counts can also depend on the window being shown or a tab page having content.
 * A refused record comes back with false, wiped or untouched depending on the sender.
 */
#include "legacy/visitors/ctev_wpf_describe_mouse_action_visitor.h"
#include "legacy/visitors/tev_wpf_post_init_hosted_control_visitor.h"

#include "controls/wrapped/item_source_event.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/windows/mask_action_queue.h"
#include "include/formloom/korwen_transfer_action_data.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include "platform/ui/tab_item.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

namespace {

using namespace KorvaneWpfControls;
using namespace formloom::test;

// Gives each test a fresh mask window that is built but not shown, because some answers differ
// before and after Show(). A test that needs real clicks calls Show() itself once its controls are
// added.
class DescribeVisitorTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_window = NewMaskWindow();
    }
    void TearDown() override {
        // The QPointer turns null if the window has already gone, and deleting null does nothing.
        delete m_window.data();
        FormloomTest::TearDown();
    }
    void Show() {
        ExpectWarning(QStringLiteral("does not support raise"));
        m_window->Show();
        ASSERT_TRUE(WaitFor([&] { return m_window->isVisible(); }));
    }
    // A record as the mask window queues it for the control, before the description.
    static KORWEN_TransferActionData Named(int ablauf) {
        KORWEN_TransferActionData record;
        record.clear();
        record.Ablauf = std::int16_t(ablauf);
        record.Bereich = 1;
        // No entry has index -7, so a test can tell an index that was filled in from one that was
        // left alone.
        record.Index = -7;
        return record;
    }
    static bool Describe(QObject* sender, QEvent* event, KORWEN_TransferActionData& record) {
        return CTevWpfDescribeMouseActionVisitor::instance().Describe(sender, event, &record);
    }

    QPointer<CTevMaskeWpfWindow> m_window;
};

TEST_F(DescribeVisitorTest, AClickOnAnOpenDropDownsEntryReportsThatEntry) {
    auto* combo = AddToMask(*m_window, new KorvaneComboBox, 3, 1);
    WantExternalResponse(combo);
    for (const char* text : {"Red", "Green", "Blue", "Black"})
        combo->AddItem(QString::fromLatin1(text));
    combo->setCurrentIndex(0);
    Show();
    ExpectWarning(QStringLiteral("does not support grabbing"));
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(WaitFor([&] { return view->isVisible(); }));
    // A release right after opening belongs to the opening click; a real user's choice comes later.
    QElapsedTimer opened;
    opened.start();
    ASSERT_TRUE(WaitFor([&] { return opened.elapsed() > QApplication::doubleClickInterval(); }));

    // Row 2 is "Blue". Only the height comes from the entry; x is the middle of the viewport.
    const QRect third = view->visualRect(view->model()->index(2, combo->modelColumn()));
    const QPoint at(view->viewport()->width() / 2, third.center().y());
    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    ASSERT_TRUE(WaitFor([&] { return !view->isVisible(); }));
    EXPECT_EQ(combo->currentIndex(), 2);

    const std::shared_ptr<MaskActionQueue> queue = m_window->ActionQueue();
    ASSERT_EQ(queue->Count(), 1); // the selection that follows the click is not reported again
    KORWEN_TransferActionData record;
    ASSERT_EQ(queue->WaitForNextAction(&record), 1);
    EXPECT_EQ(record.Ablauf, 3);
    EXPECT_EQ(record.Index, 2);
    // Built while the old entry was still the selected one.
    EXPECT_EQ(record.Text, L"Red");
}

TEST_F(DescribeVisitorTest, AClickOnAListEntryReportsThatEntry) {
    auto* list = AddToMask(*m_window, new KorvaneListBox, 6, 1);
    list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    list->setFixedSize(120, 100);
    Show();
    // visualItemRect() answers in viewport coordinates, so the click goes to the viewport and not
    // to the list itself. Item 1 is "two".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    const std::shared_ptr<MaskActionQueue> queue = m_window->ActionQueue();
    ASSERT_EQ(queue->Count(), 1);
    KORWEN_TransferActionData record;
    ASSERT_EQ(queue->WaitForNextAction(&record), 1);
    EXPECT_EQ(record.Ablauf, 6);
    EXPECT_EQ(record.Index, 1);
}

TEST_F(DescribeVisitorTest, RecordsAreCompletedOrWipedByTheControlsClass) {
    auto* combo = AddToMask(*m_window, new KorvaneComboBox, 3, 1);
    combo->AddItem(QStringLiteral("A"));
    combo->AddItem(QStringLiteral("B"));
    combo->setCurrentIndex(1);
    auto* list = AddToMask(*m_window, new KorvaneListBox, 4, 1);
    auto* tabs = AddToMask(*m_window, new KorvaneTabControl, 5, 1);
    auto* empty = new ui::TabItem;
    tabs->AddItem(empty);
    // Names entry 1. The list above has no entries, so an index of 1 in its record can only come
    // from this event.
    ItemSourceEvent second(1);
    QEvent other(QEvent::MouseButtonRelease);

    // While the window still builds, a combo's event does not count.
    auto record = Named(3);
    EXPECT_FALSE(Describe(combo, &other, record));
    // The refusal also wipes the record: Ablauf was 3 and is now 0.
    EXPECT_EQ(record.Ablauf, 0);
    // A page without content does not count either.
    record = Named(5);
    EXPECT_FALSE(Describe(tabs, nullptr, record));
    // Nor does a sender that is no mask control.
    QObject plain;
    record = Named(3);
    EXPECT_FALSE(Describe(&plain, nullptr, record));
    // This refusal does not touch the record, unlike the combo's above, so the -7 survives.
    EXPECT_EQ(record.Index, -7);

    Show();
    record = Named(3);
    // Same sender and event as the refused call above; only the shown window makes the difference.
    EXPECT_TRUE(Describe(combo, &other, record));
    EXPECT_EQ(record.Index, 1);
    record = Named(3);
    EXPECT_TRUE(Describe(combo, &second, record));
    EXPECT_EQ(record.Index, 1);
    combo->setCurrentIndex(0);
    record = Named(3);
    // A combo needs no event: its index is the current selection, which has just moved from 1 to
    // 0.
    EXPECT_TRUE(Describe(combo, nullptr, record));
    EXPECT_EQ(record.Index, 0);

    record = Named(4);
    EXPECT_TRUE(Describe(list, &second, record));
    EXPECT_EQ(record.Index, 1);
    record = Named(4);
    EXPECT_TRUE(Describe(list, nullptr, record)); // no entry named: left as filled
    EXPECT_EQ(record.Index, -7);

    // Once it has content, the page refused above counts, and the record takes its index 0.
    empty->SetValue(ui::TabItem::ContentProperty, QVariant(QStringLiteral("content")));
    record = Named(5);
    EXPECT_TRUE(Describe(tabs, nullptr, record));
    EXPECT_EQ(record.Index, 0);
    // With no record to fill the answer is false, even for a combo that would count.
    EXPECT_FALSE(CTevWpfDescribeMouseActionVisitor::instance().Describe(combo, nullptr, nullptr));

    // The hosted-control initialisation has no control class to initialise yet.
    TevWpfPostInitHostedControlVisitor::instance().HostedControlsPostInitialize(nullptr,
                                                                                m_window->GetInitObject());
    TevWpfPostInitHostedControlVisitor::instance().HostedControlsPostInitialize(combo,
                                                                                m_window->GetInitObject());
    // Passing the combo leaves its selection at the 0 set above.
    EXPECT_EQ(combo->currentIndex(), 0);
}

} // namespace
