// The data preview inside a legacy mask: native code feeds it through the published accessor from its own
// thread, sets its view and data with set-state records, asks for its projection, and takes a view change
// as a radio action.
#include "controls/preview/uni_data_view_control.h"
#include "controls/preview/wpf_uni_data_view_control.h"
#include "engine/windows/mask_action_queue.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/uni_data_view_control_accessor.h"
#include "include/tevkor/document_core.h"
#include "legacy/visitors/ctev_wpf_update_control_visitor.h"
#include "legacy/visitors/tev_wpf_post_init_hosted_control_visitor.h"
#include "tests/fixture/test_fixture.h"
#include "tests/legacy/visitors/visitor_test_support.h"

#include <QTest>

#include <atomic>
#include <thread>

namespace {

using formloom::test::FormloomTest;
using formloom::test::GiveBlock;
using formloom::test::NewMaskWindow;
using formloom::test::Put;
using formloom::test::SetStateItem;
using formloom::test::WaitFor;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::UniDataViewControl;
using KorvaneWpfHostedControls::WpfUniDataViewControl;
namespace State = KorWenState;

constexpr int kPreview = 7;
constexpr int kHostedView = 8;
constexpr int kBereich = 1;

// The record only carries the control's identity: its two numbers, by which native calls address
// it later, and an item type. The same pointer comes back typed as T, so the fixture can keep it
// without a cast.
template <class T> T* Place(CTevMaskeWpfWindow& window, T* control, int ablauf) {
    KORWEN_DlgItemTemplate item;
    item.Ablauf = std::uint16_t(ablauf);
    item.Bereich = std::uint16_t(kBereich);
    item.ItemType = int(KorWEN_TypeItem::PreviewPicture);
    CTevMaskeWpfWindow::AssignData(control, &item);
    window.MainCanvasForDialogItems()->AddChild(control);
    return control;
}

// m_arrays is a member, so it outlives the window that TearDown deletes. That matters because the
// controls are given its address and Data() hands the same address back. Nothing here deletes
// m_preview or m_hosted; they are plain pointers into the window and must not be used once it is
// gone.
class PreviewMaskTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_window = NewMaskWindow();
        m_preview = Place(*m_window, new UniDataViewControl, kPreview);
        m_preview->setFixedSize(160, 120);
        m_hosted = Place(*m_window, new WpfUniDataViewControl, kHostedView);
        m_hosted->setFixedSize(80, 60);
    }
    void TearDown() override {
        // The QPointer turns null when the window has already been destroyed, and the delete then
        // does nothing.
        delete m_window.data();
        FormloomTest::TearDown();
    }
    void Show() {
        // The expected warning is registered before the window is shown, because showing is what
        // brings it about.
        ExpectWarning(QStringLiteral("does not support raise"));
        m_window->Show();
        // A visible window is not enough: the hosted child may come later, so both are awaited
        // before a test goes on.
        ASSERT_TRUE(WaitFor([&] { return m_window->isVisible() && m_hosted->HostedChild(); }));
    }
    // No window is passed along, so the visitor has to find the target from the numbers in the
    // record alone.
    static void Update(KORWEN_DlgItemTemplate& item) {
        KorvaneWpfControls::CTevWpfUpdateControlVisitor::instance().UpdateControl(&item);
    }

    ArrayData m_arrays;
    QPointer<CTevMaskeWpfWindow> m_window;
    UniDataViewControl* m_preview = nullptr;
    WpfUniDataViewControl* m_hosted = nullptr;
};

TEST_F(PreviewMaskTest, TheAccessorCalledFromAModuleThreadFeedsThePreviewOnTheGuiThread) {
    Show();
    // Hiding the view first leaves no hosted view, so the one found at the end can only have come
    // from the data set in between.
    m_preview->SetViewType(UniDataViewControl::ViewTypeEnum::Hidden);
    ASSERT_EQ(m_preview->HostedView(), nullptr);
    std::shared_ptr<IUniDataViewControlAccessor> accessor =
        VQ_InterfaceManager::CreateShared<OBJID_UniDataViewControlAccessor>();
    ASSERT_TRUE(accessor);
    // The value -1 means no answer yet. The collected bits are never negative, so any value from 0
    // up tells that the thread has made all its calls.
    std::atomic<int> answers{-1};
    std::thread module([&] {
        int bits = 0;
        bits |= accessor->IsUniDataViewControlAvailable(kPreview, kBereich) ? 1 : 0;
        bits |= accessor->IsUniDataViewControlAvailable(99, kBereich) ? 2 : 0;
        // The argument count picks the overload: six arguments address a preview, three a hosted
        // view. Each overload is tried on both controls, and the one of the other kind must be
        // refused.
        bits |= accessor->SetData(kPreview, kBereich, &m_arrays, 0, 0, nullptr) ? 4 : 0;
        bits |= accessor->SetData(kHostedView, kBereich, &m_arrays, 0, 0, nullptr) ? 8 : 0; // not a preview
        bits |= accessor->SetData(kHostedView, kBereich, &m_arrays) ? 16 : 0;
        bits |= accessor->SetData(kPreview, kBereich, &m_arrays) ? 32 : 0; // not a hosted view
        answers = bits;
    });
    // The wait comes before the join, since the accessor's calls are carried out on this thread
    // and a bare join would keep it from running them.
    const bool answered = WaitFor([&] { return answers >= 0; });
    module.join();
    // Asserted only after the join: a failed assertion returns from the test, and destroying a
    // std::thread that is still joinable terminates the process.
    ASSERT_TRUE(answered);
    // The sum is 21. Bits 2, 8 and 32 stay clear for the unknown number 99 and for the two calls
    // made on the wrong kind of control.
    EXPECT_EQ(answers, 1 | 4 | 16);
    EXPECT_EQ(m_preview->Data(), &m_arrays);
    ASSERT_NE(m_preview->HostedView(), nullptr) << "data from the accessor lets the 3D view be made";
    EXPECT_TRUE(m_preview->HostedView()->IsInitialized());
}

TEST_F(PreviewMaskTest, SetStateRecordsSetViewAndDataAndTheProjectionQueryAnswers) {
    KORWEN_DlgItemTemplate view = SetStateItem(kPreview, kBereich, State::SelectedIndex);
    Put(GiveBlock(view, sizeof(int)), 0, 3);
    Update(view);
    EXPECT_EQ(m_preview->ViewDirection(), 3);
    KORWEN_DlgItemTemplate threeD = SetStateItem(kPreview, kBereich, State::ButtonAttribute);
    // This record carries a double, of which only the whole part counts: 9.7 selects 9, where
    // rounding would give 10. The query below then answers 9.0, no longer the direction 3 set
    // before.
    Put(GiveBlock(threeD, sizeof(double)), 0, 9.7);
    Update(threeD);
    EXPECT_EQ(m_preview->ViewType(), UniDataViewControl::ViewTypeEnum::Animation);
    EXPECT_EQ(m_preview->GetItemValue(State::SelectedIndex), 9.0);

    KORWEN_DlgItemTemplate data = SetStateItem(kPreview, kBereich, State::Value);
    // The pointer fills bytes 0 to 7 of the block, and the two integers follow at offsets 8 and
    // 12.
    char* block = GiveBlock(data, 24);
    Put(block, 0, static_cast<void*>(&m_arrays));
    Put(block, 8, 2);
    Put(block, 12, 5);
    Update(data);
    EXPECT_EQ(m_preview->Data(), &m_arrays);

    // A hosted view whose settings came from the store keeps its projection.
    Show();
    KORWEN_DlgItemTemplate projection = SetStateItem(kHostedView, kBereich, State::SelectedIndex);
    Put(GiveBlock(projection, sizeof(int)), 0, 5);
    // The projection record is applied only after this step has initialized the hosted view.
    KorvaneWpfControls::TevWpfPostInitHostedControlVisitor::instance().HostedControlsPostInitialize(m_hosted,
                                                                                                    {});
    EXPECT_TRUE(m_hosted->IsInitialized());
    Update(projection);
    EXPECT_EQ(m_hosted->GetProjection(), 5);
    ASSERT_TRUE(m_hosted->OnLoadFromStorage(QStringLiteral("PersistenceSettings"),
                                            QVariant(QStringLiteral("1|2|3|0|0|0|1|2"))));
    // The record's own block is overwritten in place, so the same record now asks for 6. The
    // answer stays at the 2 that came with the stored settings, whereas the 5 sent before loading
    // was accepted.
    Put(static_cast<char*>(projection.TypeBlock), 0, 6);
    Update(projection);
    EXPECT_EQ(m_hosted->GetProjection(), 2);
}

TEST_F(PreviewMaskTest, AViewChangeWithExternalHandlingIsReportedAsARadioAction) {
    // Set before the two changes below, so that both are reported. The window is never shown here;
    // the reports reach its queue all the same.
    m_preview->SetValue(UniDataViewControl::ExternalHandlingProperty, true);
    m_preview->SetViewDirection(5);
    m_preview->SetViewType(UniDataViewControl::ViewTypeEnum::Hidden);
    const auto queue = m_window->ActionQueue();
    // Both records must be queued before they are taken, so that neither WaitForNextAction below
    // has to block the GUI thread.
    ASSERT_TRUE(WaitFor([&] { return queue->Count() >= 2; }));
    KORWEN_TransferActionData picture, threeD;
    ASSERT_EQ(queue->WaitForNextAction(&picture), 1);
    ASSERT_EQ(queue->WaitForNextAction(&threeD), 1);
    // The order of the two reports is left open; they are told apart by their Ablauf and swapped
    // if 333 came first.
    if (picture.Ablauf == 333)
        std::swap(picture, threeD);
    EXPECT_EQ(picture.Action, UniDataViewControl::ViewChangedAction);
    EXPECT_EQ(picture.ControlType, int(KorWEN_TypeItem::Radiobutton));
    // The reports do not carry the control's own number 7: direction 5 arrives as 1005, and the
    // change to Hidden as 333.
    EXPECT_EQ(picture.Ablauf, 1005);
    EXPECT_EQ(threeD.ControlType, int(KorWEN_TypeItem::Radiobutton));
    EXPECT_EQ(threeD.Ablauf, 333);
    EXPECT_EQ(QString::fromStdWString(threeD.Text), QStringLiteral("eUniDataViewControl"));
}

} // namespace
