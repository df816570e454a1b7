// The legacy mask service under load: many native threads call it while masks come and go, and a stream
// of clicks reaches the waiting native side in order.
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korwen_types.h"
#include "tests/engine/button_mask_fixture.h"
#include "tests/fixture/test_fixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

using formloom::test::BuildButtonMask;
using formloom::test::kButtonBereich;
using formloom::test::MaskButtonOf;
using formloom::test::ReleaseNativeWaiters;
using formloom::test::WaitFor;
using KorvaneWpfControls::CWPFWindowHelper;
namespace State = KorWenState;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

constexpr int kCallerThreads = 8;
// Every call of a native thread crosses to the GUI thread, which the address checker slows about tenfold,
// so the sanitized build runs a tenth of the load to stay within the time a test may take.
constexpr int kLoadDivisor = kSanitized ? 10 : 1;
constexpr int kCalls = 100000 / kLoadDivisor;
constexpr int kActions = 10000 / kLoadDivisor;
// The native mask's buttons; clicks go round them.
const std::vector<int> kButtonAblaufs{1, 2, 3, 4, 5};
const int kButtons = int(kButtonAblaufs.size());
// Clicks and mask churn per tick of the GUI-thread timer.
constexpr int kClicksPerTick = 50;
constexpr int kTickMs = 1;
constexpr int kNativeTb = 9;
constexpr int kNativeFolge = 1;
constexpr int kChurnTb = 30;
// Waiting for the load takes longer than a single step may.
constexpr int kLoadTimeoutMs = 25000;

// The Ablauf of the button the n-th click goes to.
int AblaufOfClick(int n) {
    return n % kButtons + 1;
}

// One of the mixed calls native modules make, chosen by `n`; every answer is valid while masks change.
void MixedCall(IKorvaneWinDialogs& service, int n) {
    switch (n % 5) {
    case 0: {
        int tb = 0, folge = 0;
        service.GetTopTevDialogIDs(tb, folge);
        break;
    }
    case 1:
        service.GetCurrentWPFDialogHandle();
        break;
    case 2:
        service.IsTopDialogRunningInGuiThread();
        break;
    case 3: {
        std::wstring text;
        service.GetItemTextKorWenDialog(AblaufOfClick(n), kButtonBereich, int(State::Text), text);
        break;
    }
    default:
        std::unique_ptr<KORWEN_DlgItemTemplate>(
            service.GetStateItemKorWenDialog(AblaufOfClick(n), kButtonBereich, int(State::GeneralState)));
        break;
    }
}

class StressTest : public formloom::test::ButtonMaskTest {};

TEST_F(StressTest, CallsFromManyThreadsWhileMasksComeAndGoAndEveryClickArrivesOnceInOrder) {
    AnnounceShowing();
    std::atomic<bool> shown{false};
    std::atomic<bool> nativeDone{false};
    std::vector<int> received;
    received.reserve(kActions);
    int nativeEnd = -1;
    std::thread native([&] {
        if (!BuildButtonMask(*m_service, kNativeTb, kNativeFolge, kButtonAblaufs, L"Stress") ||
            m_service->DisplayKorWenDialog(kNativeTb, kNativeFolge) != 1) {
            nativeDone = true;
            return;
        }
        shown = true;
        for (int i = 0; i < kActions; ++i) {
            KORWEN_TransferActionData action;
            action.Ablauf = 0;
            if (m_service->WaitForNextActionKorWenDialog(&action) != 1)
                break;
            received.push_back(action.Ablauf);
        }
        nativeEnd = m_service->DestroyKorWenDialog(kNativeTb, kNativeFolge);
        nativeDone = true;
    });

    std::atomic<int> callsMade{0};
    std::vector<std::thread> callers;
    callers.reserve(kCallerThreads);
    for (int t = 0; t < kCallerThreads; ++t)
        callers.emplace_back([&, t] {
            for (int n = t; n < kCalls; n += kCallerThreads) {
                MixedCall(*m_service, n);
                ++callsMade;
            }
        });

    // The GUI thread clicks in order and opens and closes a mask of its own on every tick. The modal mask
    // runs its loop inside the wait below, so the work comes from a timer of that loop.
    int clicks = 0;
    int churned = 0;
    bool churnFailed = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        for (int i = 0; i < kClicksPerTick && clicks < kActions; ++i) {
            QPushButton* button =
                !shown ? nullptr : MaskButtonOf(kNativeTb, kNativeFolge, AblaufOfClick(clicks));
            if (!button || !button->isVisible())
                return;
            QTest::mouseClick(button, Qt::LeftButton);
            ++clicks;
        }
        const int tb = kChurnTb + churned % kButtons;
        if (!BuildButtonMask(*m_service, tb, 1, {1}, L"Stress") ||
            m_service->DisplayKorWenDialog(tb, 1) != 1 || m_service->HideKorWenDialog(tb, 1) != 1 ||
            m_service->DestroyKorWenDialog(tb, 1) != 1)
            churnFailed = true;
        // A closed mask stays on the window stack until it is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++churned;
    });
    ticker.start(kTickMs);
    const bool ended =
        WaitFor([&] { return nativeDone.load() && callsMade.load() == kCalls; }, kLoadTimeoutMs);
    ticker.stop();
    if (!nativeDone)
        ReleaseNativeWaiters([&] { return nativeDone.load(); });
    WaitFor([&] { return callsMade.load() == kCalls; }, kLoadTimeoutMs);
    for (std::thread& caller : callers)
        caller.join();
    native.join();
    ASSERT_TRUE(ended);

    EXPECT_FALSE(churnFailed);
    EXPECT_GT(churned, 0);
    EXPECT_EQ(callsMade.load(), kCalls);
    EXPECT_EQ(clicks, kActions);
    ASSERT_EQ(int(received.size()), kActions);
    int firstWrong = -1;
    for (int i = 0; i < kActions && firstWrong < 0; ++i)
        if (received[std::size_t(i)] != AblaufOfClick(i))
            firstWrong = i;
    EXPECT_EQ(firstWrong, -1) << "the click stream is out of order, lost or doubled from there";
    EXPECT_EQ(nativeEnd, 1);
    EXPECT_EQ(CWPFWindowHelper::instance().GetTopWindow(), nullptr);
}

} // namespace
