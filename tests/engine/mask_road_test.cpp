// The road of a legacy mask through the service object: created, fed, shown, waited on, queried, hidden
// and destroyed, from a worker thread (modal), from the GUI thread (modeless) and one mask over another.
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/panelset.h"
#include "include/tevkor/vpanes.h"
#include "platform/ui/window.h"
#include "platform/win/window_handles.h"
#include "tests/engine/button_mask_fixture.h"
#include "tests/engine/test_framework.h"
#include "tests/engine/test_host_window.h"
#include "tests/fixture/test_fixture.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// The button masks and their helpers.
using namespace formloom::test;
using KorvaneWpfControls::CWPFWindowHelper;
namespace State = KorWenState;

// Host view events around modal shows, counted for the whole process.
std::atomic<int> g_modalStarts{0};
// Atomic like the count of starts, which one test reads on its worker thread while a modal mask is
// up.
std::atomic<int> g_modalEnds{0};

class MaskRoadTest : public ButtonMaskTest {
protected:
    void SetUp() override {
        ButtonMaskTest::SetUp();
        // SetUp runs for each test, but the static is initialised once per process, so the
        // handlers are registered a single time and one modal show cannot be counted repeatedly.
        static const bool registered = [] {
            auto& views = ViewPanes::VPanesCallbackCenter::Instance();
            views.Register<ViewPanes::ModalDialogStarts>([] { ++g_modalStarts; });
            views.Register<ViewPanes::ModalDialogEnded>([] { ++g_modalEnds; });
            return true;
        }();
        (void)registered;
        // The counters outlive a test, so each one starts them from zero.
        g_modalStarts = 0;
        g_modalEnds = 0;
    }

    static KORWEN_DlgItemTemplate StateCall(int ablauf, std::uint32_t state) {
        // Starting from a button item keeps the fields that address the control; only the state
        // bits are then replaced.
        KORWEN_DlgItemTemplate item = ButtonItem(ablauf, L"");
        item.State = state;
        return item;
    }
    // Creates mask (tb, folge) with one button per Ablauf and completes it, as a module does.
    bool BuildMask(int tb, int folge, const std::vector<int>& buttons) {
        return BuildButtonMask(*m_service, tb, folge, buttons, L"Road");
    }
};

// The worker makes the blocking service calls while this thread keeps the event loop running. The
// worker fills r without a lock, which is sound because this thread reads it only after join().
// The checks therefore stand together at the end instead of inside the worker.
TEST_F(MaskRoadTest, AWorkerThreadDrivesAModalMaskFromCreationToDestruction) {
    AnnounceShowing();
    struct Results {
        bool built = false;
        int display = -1, wait = -1, hide = -1, destroy = -1, tb = 0, folge = 0;
        bool guiThread = true;
        KORWEN_TransferActionData action;
        std::unique_ptr<KORWEN_DlgItemTemplate> state;
        std::wstring text;
        double value = 0;
        int modalStartsWhileShown = 0;
    } r;
    // These two flags are the only signals between the threads before the join: shown lets the
    // clicker look for the button, done ends the wait.
    std::atomic<bool> shown{false};
    std::atomic<bool> done{false};
    std::thread worker([&] {
        r.built = BuildMask(7, 3, {5});
        r.display = m_service->DisplayKorWenDialog(7, 3);
        r.guiThread = m_service->IsTopDialogRunningInGuiThread();
        shown = true;
        // Blocks the worker until the click arrives. The queries that follow need the mask to
        // exist still, so hiding and destroying come last.
        r.wait = m_service->WaitForNextActionKorWenDialog(&r.action);
        // Taken before the mask is hidden, so it proves that the start event came with the show
        // and not at its end.
        r.modalStartsWhileShown = g_modalStarts;
        r.state.reset(
            m_service->GetStateItemKorWenDialog(5, kButtonBereich, int(State::GeneralState | State::Text)));
        m_service->GetItemTextKorWenDialog(5, kButtonBereich, int(State::Text), r.text);
        r.value = m_service->GetItemValueKorWenDialog(5, kButtonBereich, int(State::Value));
        m_service->GetTopTevDialogIDs(r.tb, r.folge);
        r.hide = m_service->HideKorWenDialog(7, 3);
        r.destroy = m_service->DestroyKorWenDialog(7, 3);
        done = true;
    });
    // The modal show runs its own loop inside the wait below, so the click comes from a timer of that loop.
    QTimer clicker;
    // Used only by the timer callback on this thread, so it needs no atomic. It limits the timer
    // to one click; a second tick would otherwise send another action.
    bool clicked = false;
    QObject::connect(&clicker, &QTimer::timeout, [&] {
        // The flag is tested first, so the button is not looked up while the worker is still
        // building the mask. Display may return before the window is visible, hence the further
        // check of isVisible().
        QPushButton* button = shown ? MaskButtonOf(7, 3, 5) : nullptr;
        if (!clicked && button && button->isVisible()) {
            clicked = true;
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    clicker.start(10);
    const bool ended = WaitFor([&] { return done.load(); });
    // After a timeout the worker may still sit in a service wait, and join() would then hang the
    // test run. Releasing the waiters lets it run to its end.
    if (!ended)
        ReleaseNativeWaiters([&] { return done.load(); });
    worker.join();
    // Must stay behind join(): a failed ASSERT leaves the function, and destroying a thread that
    // is still joinable terminates the process.
    ASSERT_TRUE(ended);

    EXPECT_TRUE(r.built);
    EXPECT_EQ(r.display, 1);
    EXPECT_FALSE(r.guiThread);
    EXPECT_EQ(r.wait, 1);
    EXPECT_EQ(r.action.Ablauf, 5);
    EXPECT_EQ(r.action.Bereich, kButtonBereich);
    EXPECT_EQ(r.action.Action, int(KorWEN_ActionType::LeftButton));
    EXPECT_EQ(r.action.Text, L"Go");
    EXPECT_EQ(r.modalStartsWhileShown, 1);
    ASSERT_NE(r.state, nullptr);
    // The request named both general state and text, but State carries only the state bits; the
    // text comes in its own field.
    EXPECT_EQ(r.state->State, State::Visible | State::Enable);
    EXPECT_EQ(r.state->ItemType, int(KorWEN_TypeItem::Button));
    EXPECT_EQ(r.state->Text, L"Go");
    EXPECT_EQ(r.text, L"Go");
    EXPECT_EQ(r.value, kButtonValue);
    EXPECT_EQ(std::make_pair(r.tb, r.folge), std::make_pair(7, 3));
    EXPECT_EQ(r.hide, 1);
    EXPECT_EQ(r.destroy, 1);
    EXPECT_EQ(g_modalEnds.load(), 1);
    EXPECT_EQ(CWPFWindowHelper::instance().GetTopWindow(), nullptr);
}

// Here the thread that waits is also the one that must deliver the click, so the wait has to
// process events itself or it would never end.
TEST_F(MaskRoadTest, OnTheGuiThreadTheMaskIsModelessAndTheWaitPumps) {
    AnnounceShowing();
    ASSERT_TRUE(BuildMask(4, 2, {6}));
    ASSERT_EQ(m_service->DisplayKorWenDialog(4, 2), 1);
    EXPECT_TRUE(m_service->IsTopDialogRunningInGuiThread());
    ASSERT_TRUE(MaskButtonOf(4, 2, 6) && MaskButtonOf(4, 2, 6)->isVisible()); // shown before Display returned
    EXPECT_EQ(m_service->GetCurrentWPFDialogHandle(), m_service->GetWPFDialogHandle(4, 2));
    EXPECT_NE(m_service->GetCurrentWPFDialogHandle(), nullptr);

    // The timer is queued now but fires only once events are processed, which happens inside the
    // wait below. The click thus arrives while the service is already waiting.
    QTimer::singleShot(0, [] { QTest::mouseClick(MaskButtonOf(4, 2, 6), Qt::LeftButton); });
    KORWEN_TransferActionData action;
    EXPECT_EQ(m_service->WaitForNextActionKorWenDialog(&action), 1);
    EXPECT_EQ(action.Ablauf, 6);

    int settings[KorWenRuntimeSettingCount] = {0, 0, 0, 0, 6, 0, 0, 0};
    // 0x10 has only bit 4 set, and entry 4 is the one that holds the 6. The array for reading back
    // starts at zero, so the 6 can only come from the service.
    EXPECT_EQ(m_service->SetRTPSettings(0x10, settings), 1);
    int read[KorWenRuntimeSettingCount] = {};
    EXPECT_EQ(m_service->GetRTPSettings(0x10, read), 1);
    EXPECT_EQ(read[4], 6);
    // The canvas is never narrower than 500; the rectangle comes in the order native code reads it.
    win::RECT rect;
    int dx = 0;
    int dy = 0;
    EXPECT_EQ(m_service->GetDialogRectForTopWPFDialog(&rect, &dx, &dy), 1);
    // Top is the larger edge here: 200 - 0 is the height and 500 - 0 the width, repeated in dy and
    // dx.
    EXPECT_EQ(std::make_tuple(rect.left, rect.top, rect.right, rect.bottom, dx, dy),
              std::make_tuple(0, 200, 500, 0, 500, 200));

    // A menu record without entries opens nothing and returns at once.
    EXPECT_TRUE(m_service->ShowContextMenu(nullptr));
    // The attribute exchange reads a control through the same queries.
    EXPECT_EQ(m_builder.GetItemValue(*MaskWindow(4, 2), *MaskButtonOf(4, 2, 6)), kButtonValue);
    EXPECT_EQ(m_builder.GetItemText(*MaskWindow(4, 2), *MaskButtonOf(4, 2, 6)), QStringLiteral("Go"));
    // The host's mask start and end reach the window, which answers for its controls.
    EXPECT_EQ(m_service->InitialiseWPFControls(nullptr), 1);
    EXPECT_EQ(m_service->CloseWPFControls(nullptr, nullptr, false), 1);

    // Hiding keeps the window and its controls alive, which is why the button can still be asked
    // below. Destroying is a separate step.
    EXPECT_EQ(m_service->HideKorWenDialog(4, 2), 1);
    EXPECT_FALSE(MaskButtonOf(4, 2, 6)->isVisible());
    // The IDs 0, 0 stand for the current mask, here (4, 2).
    EXPECT_EQ(m_service->DestroyKorWenDialog(0, 0), 1);
    // A modeless show must not fire the host's modal events.
    EXPECT_EQ(g_modalStarts.load(), 0);
    EXPECT_EQ(m_service->GetCurrentWPFDialogHandle(), nullptr);
}

// Follows which mask counts as current: the topmost window, or a newer mask that was created but
// has no window yet. Calls that name only a control go to the current mask, so a stale entry would
// send them to the wrong one.
TEST_F(MaskRoadTest, AMaskOverAnotherAndSetStateCallsForTheOuterAfterAPendingInnerEnds) {
    AnnounceShowing();
    ASSERT_TRUE(BuildMask(1, 1, {5}));
    ASSERT_EQ(m_service->DisplayKorWenDialog(1, 1), 1);

    // An inner mask with its own window: it is the top until destroyed.
    ASSERT_TRUE(BuildMask(2, 2, {8}));
    ASSERT_EQ(m_service->DisplayKorWenDialog(2, 2), 1);
    int tb = 0, folge = 0;
    m_service->GetTopTevDialogIDs(tb, folge);
    EXPECT_EQ(std::make_pair(tb, folge), std::make_pair(2, 2));
    EXPECT_EQ(m_service->DestroyKorWenDialog(2, 2), 1);
    // Qt carries out deferred deletions only when an event loop gets to them. Sending them here
    // removes the inner window before the top mask is asked for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_service->GetTopTevDialogIDs(tb, folge);
    EXPECT_EQ(std::make_pair(tb, folge), std::make_pair(1, 1));

    // An inner mask that never got a window: discarding it gives 0, and the outer mask is current again.
    ASSERT_EQ(m_service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, 3, 3, nullptr, false), 1);
    int datei = 0;
    // A mask without a window is known only through this cache, so its IDs are read from there.
    CWPFDialogsManager::instance()->TopWindowCache().GetDialogID(&datei, &tb, &folge);
    EXPECT_EQ(std::make_tuple(datei, tb, folge), std::make_tuple(TevWpfMaskeDateiNumber, 3, 3));
    EXPECT_EQ(m_service->DestroyKorWenDialog(3, 3), 0);
    CWPFDialogsManager::instance()->TopWindowCache().GetDialogID(&datei, &tb, &folge);
    // The cache does not fall back to the outer mask (1, 1); it is simply empty, and calls then go
    // to the top window.
    EXPECT_EQ(std::make_tuple(datei, tb, folge), std::make_tuple(0, 0, 0));
    KORWEN_DlgItemTemplate disable = StateCall(5, State::Disable);
    // Names control 5 but no mask. The result 1 and the disabled button show that the call reached
    // mask (1, 1) and did not stay with the discarded one.
    EXPECT_EQ(m_service->SetStateItemKorWenDialog(&disable), 1);
    EXPECT_FALSE(MaskButtonOf(1, 1, 5)->isEnabled());
    std::unique_ptr<KORWEN_DlgItemTemplate> state(
        m_service->GetStateItemKorWenDialog(5, kButtonBereich, int(State::GeneralState)));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->State, State::Visible | State::Disable);

    EXPECT_EQ(m_service->DestroyKorWenDialog(0, 0), 1);
}

// State calls made before the items are completed are kept and applied later in call order. Two
// things apply them early: a query that needs a cached bit, and the completion itself.
TEST_F(MaskRoadTest, SetStateCallsWhileBuildingReachTheWindowInOneBatchUnlessAQueryNeedsThem) {
    ASSERT_EQ(m_service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, 5, 5, nullptr, false), 1);
    KORWEN_DlgTemplate t;
    // The template is started, but AddDialogItemsCompleted comes much later, so the mask stays in
    // its building phase for all the calls in between.
    ASSERT_EQ(m_service->InitTmpKorWenDialog(&t, nullptr, 0, nullptr, nullptr), 1);
    for (int ablauf : {5, 6}) {
        KORWEN_DlgItemTemplate item = ButtonItem(ablauf, L"Go");
        ASSERT_EQ(m_service->AddItemTmpKorWenDialog(&item), 1);
    }
    // Control 5 is first disabled and then enabled, so the order matters: applied the other way
    // round, it would end up disabled.
    const std::vector<KORWEN_DlgItemTemplate> calls{StateCall(5, State::Disable), StateCall(6, State::Hidden),
                                                    StateCall(5, State::Enable)};
    // The loop copies each call because the service takes a pointer to a record that is not const.
    // A result of 1 means accepted, not yet applied.
    for (KORWEN_DlgItemTemplate call : calls)
        EXPECT_EQ(m_service->SetStateItemKorWenDialog(&call), 1);
    EXPECT_TRUE(m_builder.applied.empty());

    // A query for bits no cached call sets, or for another control, leaves the batch alone.
    m_service->GetItemValueKorWenDialog(5, kButtonBereich, int(State::Value));
    // The one cached call for control 6 sets Hidden, so asking for its text overlaps nothing.
    const std::unique_ptr<KORWEN_DlgItemTemplate> otherControl(
        m_service->GetStateItemKorWenDialog(6, kButtonBereich, int(State::Text)));
    EXPECT_TRUE(m_builder.applied.empty());
    // One that asks for a cached bit applies every call first, in call order.
    const std::unique_ptr<KORWEN_DlgItemTemplate> cachedBit(
        m_service->GetStateItemKorWenDialog(6, kButtonBereich, int(State::Hidden)));
    // The query names control 6 only, yet the calls for control 5 are applied too. Picking out
    // single calls would break the order among them.
    const std::vector<std::pair<int, std::uint32_t>> batch{
        {5, State::Disable}, {6, State::Hidden}, {5, State::Enable}};
    EXPECT_EQ(m_builder.applied, batch);

    KORWEN_DlgItemTemplate later = StateCall(6, State::Disable);
    EXPECT_EQ(m_service->SetStateItemKorWenDialog(&later), 1);
    // Applying the batch does not end the building phase: this call is cached again, so the count
    // stays at 3 until completion makes it 4.
    EXPECT_EQ(m_builder.applied.size(), batch.size());
    m_service->AddDialogItemsCompleted();
    ASSERT_EQ(m_builder.applied.size(), batch.size() + 1);
    EXPECT_EQ(m_builder.applied.back(), std::make_pair(6, State::Disable));

    // Once complete, a call goes straight to the window.
    KORWEN_DlgItemTemplate disable = StateCall(5, State::Disable);
    EXPECT_EQ(m_service->SetStateItemKorWenDialog(&disable), 1);
    EXPECT_EQ(m_builder.applied.back(), std::make_pair(5, State::Disable));
    // Besides the recorded call, the real button is checked.
    EXPECT_FALSE(MaskButtonOf(5, 5, 5)->isEnabled());
    EXPECT_EQ(m_service->DestroyKorWenDialog(5, 5), 1);
}

// Native callers may use the service before or after a mask exists, so each call must return a
// harmless answer. That answer is not the same everywhere, and some results of 1 do not mean that
// something was done.
TEST_F(MaskRoadTest, WithoutAMaskEveryCallGivesItsNeutralAnswer) {
    // As a mask of bits, -1 asks for everything, and the answer is still null.
    std::unique_ptr<KORWEN_DlgItemTemplate> state(m_service->GetStateItemKorWenDialog(5, 1, -1));
    EXPECT_EQ(state, nullptr);
    EXPECT_EQ(m_service->GetItemValueKorWenDialog(5, 1, int(State::Value)), 0.0);
    // Starts with content so that clearing the text can be told from leaving it alone.
    std::wstring text = L"before";
    m_service->GetItemTextKorWenDialog(5, 1, int(State::Text), text);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(m_service->GetDboxIndexKorWenDialog(5, 1, 1, 0), -1);
    EXPECT_EQ(m_service->SendMessageToKorWenDialog(5, 1, 1, 0), 0);
    KORWEN_DlgItemTemplate item = StateCall(5, State::Disable);
    EXPECT_EQ(m_service->SetStateItemKorWenDialog(&item), 0);
    EXPECT_EQ(m_service->SetStateItemKorWenDialog(nullptr), 0);
    EXPECT_EQ(m_service->AddItemTmpKorWenDialog(&item), 0);
    EXPECT_EQ(m_service->DisplayKorWenDialog(5, 1), 0);
    EXPECT_EQ(m_service->HideKorWenDialog(5, 1), 0);
    // Destroying reports 1 when there is no mask at all, but 0 further down for a mask that was
    // created and never got a window. Callers cannot take 1 as proof that a window was closed.
    EXPECT_EQ(m_service->DestroyKorWenDialog(5, 1), 1);
    // Without a mask the wait returns at once; blocking here would hang the caller.
    EXPECT_EQ(m_service->WaitForNextActionKorWenDialog(nullptr), 0);
    // A created mask given no template gets no window.
    EXPECT_EQ(m_service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, 5, 1, nullptr, false), 1);
    // A missing template still gives 1, so only the null handle below shows that no window was
    // made.
    EXPECT_EQ(m_service->InitTmpKorWenDialog(nullptr, nullptr, 0, nullptr, nullptr), 1);
    EXPECT_EQ(m_service->GetCurrentWPFDialogHandle(), nullptr);
    EXPECT_EQ(m_service->DestroyKorWenDialog(5, 1), 0);
    EXPECT_EQ(m_service->SetFocusToControl(5, 1), 0);
    EXPECT_EQ(m_service->GetActiveRadioAblaufNum(1), 0);
    EXPECT_FALSE(m_service->ShowContextMenu(nullptr));
    EXPECT_EQ(m_service->InitialiseWPFControls(nullptr), 0);
    EXPECT_EQ(m_service->CloseWPFControls(nullptr, nullptr, false), 0);
    EXPECT_EQ(m_service->RunArrayDatatestOfXaml(nullptr, 0, 0), 0);
    int settings[KorWenRuntimeSettingCount] = {};
    EXPECT_EQ(m_service->GetRTPSettings(0xFF, settings), 0);
    EXPECT_EQ(m_service->SetRTPSettings(0xFF, settings), 0);
    win::RECT rect;
    // The nines are markers: after the failed call dx must still hold its old value.
    int dx = 9;
    int dy = 9;
    EXPECT_EQ(m_service->GetDialogRectForTopWPFDialog(&rect, &dx, &dy), 0);
    EXPECT_EQ(dx, 9);
    EXPECT_EQ(m_service->GetCurrentWPFDialogHandle(), nullptr);
    EXPECT_EQ(m_service->GetWPFDialogHandle(5, 1), nullptr);
    EXPECT_FALSE(m_service->IsTopDialogRunningInGuiThread());
    EXPECT_TRUE(m_service->MapButtonAttributeToAblaufBereich(3).empty());
    // On failure the output keeps its 77, so a caller has to test the result before using it.
    int ablauf = 77;
    EXPECT_EQ(m_service->GetAblaufUpToControlsAttributeAndBereich(3, 1, &ablauf), 0);
    EXPECT_EQ(ablauf, 77);
    int tb = 8;
    int folge = 9;
    // Returns 1 even though no mask is open and leaves both numbers as they were. Callers must
    // preset them to recognise this case.
    EXPECT_EQ(m_service->GetTopTevDialogIDs(tb, folge), 1);
    EXPECT_EQ(std::make_pair(tb, folge), std::make_pair(8, 9));
}

TEST_F(MaskRoadTest, AModalShowIsFramedByTheHostViewEventsAlsoWhenItThrows) {
    ui::Window window;
    window.SetOwner(win::WidgetFromWindow(m_host));
    // The window is already visible when the modal show is asked for, and this makes that show
    // throw.
    window.Show();
    EXPECT_ANY_THROW(CWPFDialogsManager::instance()->_showModalWpfWindow(&window, m_host));
    EXPECT_EQ(g_modalStarts.load(), 1);
    // The end event has to fire during the exception as well; otherwise the host would go on
    // believing that a modal dialog is open.
    EXPECT_EQ(g_modalEnds.load(), 1);
    // No owner window: nothing is shown and no event fires.
    ui::Window hidden;
    EXPECT_FALSE(CWPFDialogsManager::instance()->_showModalWpfWindow(&hidden, nullptr));
    EXPECT_FALSE(CWPFDialogsManager::instance()->_showModalWpfWindow(nullptr, m_host));
    // Neither refused call has added a start event to the one from the throwing show.
    EXPECT_EQ(g_modalStarts.load(), 1);
    window.Close();
}

} // namespace

namespace {

class MessagesTargetTest : public FormloomTest {};

// Pushing remembers the current target and puts the dialog in its place; popping brings the
// remembered window back, provided it still exists.
TEST_F(MessagesTargetTest, ADialogIsTheTargetWhileActiveAndADeadTargetIsNotRestored) {
    formloom::test::StartedFramework();
    CWPFDialogsManager& manager = *CWPFDialogsManager::instance();
    // Reads the handle anew at each call, so every check sees the state after the last push or
    // pop.
    const auto target = [] { return panelset::GetWindowHandle(panelset::MessagesTargetWindow); };
    formloom::test::TestHostWindow before;
    formloom::test::TestHostWindow dialog;
    panelset::SetWindowHandle(panelset::MessagesTargetWindow, before.hwnd);

    // A null window changes nothing, and no pop is made for it.
    manager.PushKorvaneMessagesTarget(nullptr);
    EXPECT_EQ(target(), before.hwnd);
    manager.PushKorvaneMessagesTarget(dialog.hwnd);
    EXPECT_EQ(target(), dialog.hwnd);
    manager.PopKorvaneMessagesTarget();
    EXPECT_EQ(target(), before.hwnd);

    {
        // This window is remembered by the push and destroyed at the end of the block, so the pop
        // below finds a dead handle. The dialog then stays the target, since messages to the old
        // one would reach no window.
        formloom::test::TestHostWindow gone;
        panelset::SetWindowHandle(panelset::MessagesTargetWindow, gone.hwnd);
        manager.PushKorvaneMessagesTarget(dialog.hwnd);
    }
    manager.PopKorvaneMessagesTarget();
    EXPECT_EQ(target(), dialog.hwnd);
    // Both remaining windows die with this test, so the target is cleared to leave no handle to
    // them behind.
    panelset::SetWindowHandle(panelset::MessagesTargetWindow, nullptr);
}

} // namespace
