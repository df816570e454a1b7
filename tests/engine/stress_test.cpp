// The legacy mask service under load: many native threads call it while masks come and go, and a stream
// of clicks reaches the waiting native side in order.
#include "engine/manager/c_korvane_win_dialogs.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/manager/manager_window_hooks.h"
#include "engine/manager/set_item_state_calls_cache.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/framework_startup.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/gui_dispatch.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/panel.h"
#include "platform/win/window_handles.h"
#include "tests/engine/test_framework.h"
#include "tests/engine/test_host_window.h"
#include "tests/fixture/test_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using formloom::test::WaitFor;
using KorvaneWpfControls::CTevMaskeWpfWindow;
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
constexpr int kButtonBereich = 1;
constexpr int kButtons = 5;
// Clicks and mask churn per tick of the GUI-thread timer.
constexpr int kClicksPerTick = 50;
constexpr int kTickMs = 1;
constexpr int kNativeTb = 9;
constexpr int kNativeFolge = 1;
constexpr int kChurnTb = 30;
// Waiting for the load takes longer than a single step may.
constexpr int kLoadTimeoutMs = 25000;

// A mask button that reports its clicks through the window helper, as the control library's do.
class StressButton : public QPushButton,
                     public ui::FrameworkElement,
                     public KorvaneWpfControls::ITevMaskeWpfControl {
public:
    explicit StressButton(const KORWEN_DlgItemTemplate& item)
        : QPushButton(QString::fromStdWString(item.Text)), FrameworkElement(this) {
        CTevMaskeWpfWindow::AssignData(this, &item);
        connect(this, &QPushButton::clicked, this,
                [this] { CWPFWindowHelper::instance().OnBtnClick(this, nullptr); });
    }
    void accept(KorvaneWpfControls::ITevMaskeWpfVisitor&) override {}
    QString GetText() const override { return text(); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Button; }
};

// Builds one button per item record.
class StressBuilderHooks : public KorvaneWpfControls::ManagerMaskWindowHooks {
public:
    void ProcessDlgItemsPassedIn(CTevMaskeWpfWindow& window, bool) override {
        std::vector<KORWEN_DlgItemTemplate> items;
        std::swap(items, window.PendingItems());
        for (const KORWEN_DlgItemTemplate& item : items)
            window.MainCanvasForDialogItems()->AddChild(new StressButton(item));
    }
};

// Creates and completes mask (tb, folge) with buttons 1 to `buttons`, as a module does.
bool BuildMask(IKorvaneWinDialogs& service, int tb, int folge, int buttons) {
    if (service.CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, tb, folge, nullptr, false) != 1)
        return false;
    KORWEN_DlgTemplate t;
    t.cx = 320;
    t.cy = 200;
    t.Title = L"Stress";
    if (service.InitTmpKorWenDialog(&t, nullptr, 0, nullptr, nullptr) != 1)
        return false;
    for (int ablauf = 1; ablauf <= buttons; ++ablauf) {
        KORWEN_DlgItemTemplate item;
        item.Ablauf = std::uint16_t(ablauf);
        item.Bereich = kButtonBereich;
        item.ItemType = int(KorWEN_TypeItem::Button);
        item.Text = L"Go";
        if (service.AddItemTmpKorWenDialog(&item) != 1)
            return false;
    }
    service.AddDialogItemsCompleted();
    return true;
}

QPushButton* Button(int tb, int folge, int ablauf) {
    auto* mask = dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetSpecificWindow(tb, folge));
    return mask ? qobject_cast<QPushButton*>(mask->GetTevControl(ablauf, kButtonBereich)) : nullptr;
}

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

class StressTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        formloom::test::StartedFramework();
        m_previousHooks = &KorvaneWpfControls::IMaskWindowHooks::Current();
        KorvaneWpfControls::IMaskWindowHooks::Install(&m_builder);
        m_service.reset(VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
        // Placing a window raises it, which the offscreen platform cannot do.
        ExpectWarning(QStringLiteral("does not support raise"));
    }
    void TearDown() override {
        m_service.reset();
        while (CWPFWindowHelper::instance().GetTopWindow())
            CWPFDialogsManager::instance()->DestroyKorWenDialog(0, 0);
        SetItemStateCallsCache::DialogCacheItems::DestroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        KorvaneWpfControls::IMaskWindowHooks::Install(m_previousHooks);
        FormloomTest::TearDown();
    }

    StressBuilderHooks m_builder;
    KorvaneWpfControls::IMaskWindowHooks* m_previousHooks = nullptr;
    std::unique_ptr<IKorvaneWinDialogs> m_service;
};

TEST_F(StressTest, CallsFromManyThreadsWhileMasksComeAndGoAndEveryClickArrivesOnceInOrder) {
    std::atomic<bool> shown{false};
    std::atomic<bool> nativeDone{false};
    std::vector<int> received;
    received.reserve(kActions);
    int nativeEnd = -1;
    std::thread native([&] {
        if (!BuildMask(*m_service, kNativeTb, kNativeFolge, kButtons) ||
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
            QPushButton* button = !shown ? nullptr : Button(kNativeTb, kNativeFolge, AblaufOfClick(clicks));
            if (!button || !button->isVisible())
                return;
            QTest::mouseClick(button, Qt::LeftButton);
            ++clicks;
        }
        const int tb = kChurnTb + churned % kButtons;
        if (!BuildMask(*m_service, tb, 1, 1) || m_service->DisplayKorWenDialog(tb, 1) != 1 ||
            m_service->HideKorWenDialog(tb, 1) != 1 || m_service->DestroyKorWenDialog(tb, 1) != 1)
            churnFailed = true;
        // A closed mask stays on the window stack until it is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ++churned;
    });
    ticker.start(kTickMs);
    const bool ended =
        WaitFor([&] { return nativeDone.load() && callsMade.load() == kCalls; }, kLoadTimeoutMs);
    ticker.stop();
    if (!nativeDone) {
        // Closing the masks wakes a native thread still waiting, so a failure ends instead of hanging.
        while (CWPFWindowHelper::instance().GetTopWindow())
            CWPFDialogsManager::instance()->DestroyKorWenDialog(0, 0);
        WaitFor([&] { return nativeDone.load(); });
    }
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
