// The host's main window is destroyed while native threads are blocked in the framework: in calls over to
// the GUI thread, waiting for the next action of a mask, in a modal dialog of the dialog factory. Every one
// of them returns, with the neutral answer, and later calls return at once.
//
// Destroying the main window ends the channel for good, so this runs in a process of its own.
#include "engine/manager/set_item_state_calls_cache.h"
#include "engine/windows/cwpf_window_helper.h"
#include "include/formloom/framework_startup.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "include/tevkor/gui_dispatch.h"
#include "platform/runtime/module_registration.h"
#include "platform/ui/window.h"
#include "platform/win/window_handles.h"
#include "tests/engine/button_mask_fixture.h"
#include "tests/engine/test_host_window.h"
#include "tests/fixture/test_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace teardown_tests {

// The modal dialog a native thread shows through the dialog factory.
class TeardownDialog : public ui::Window {
    Q_OBJECT
};

void RegisterTypes(runtime::ModuleRegistrar& registrar) {
    registrar.AddType<TeardownDialog>(QStringLiteral("TeardownTests"), QStringLiteral("TeardownDialog"));
}
const runtime::ModuleRegistration s_module{"TeardownTests.Module", &RegisterTypes};

namespace {

using formloom::test::BuildButtonMask;
using formloom::test::kButtonBereich;
using formloom::test::MaskWindow;
using formloom::test::WaitFor;
using KorvaneWpfControls::CWPFWindowHelper;
namespace State = KorWenState;

constexpr int kCallerThreads = 6;
constexpr int kMaskTb = 9;
constexpr int kMaskFolge = 1;
// Set by the callers before a query; a neutral answer leaves it.
constexpr int kUntouched = -7;
constexpr double kUntouchedValue = -7.5;
// How long every blocked caller may take to return once the main window is gone.
constexpr int kReturnBoundMs = 10000;
// How long the whole run may take before it counts as hung.
constexpr int kWatchdogMs = 30000;
constexpr GUID kUnknownDialog{0x5a5a5a5a, 0x5a5a, 0x5a5a, {5, 5, 5, 5, 5, 5, 5, 5}};

// What one caller saw in its calls made after the main window was gone.
struct CallerReport {
    bool neutral = true;
    int callsAfter = 0;
};

// One of the channel calls native modules make, by `n`. Checks the neutral answer once the main window is
// gone; before that any answer will do.
void ChannelCall(IKorvaneWinDialogs& service, ITevWpfDialogFactory& factory, int n, bool gone,
                 CallerReport& report) {
    bool neutral = true;
    switch (n % 5) {
    case 0: {
        double value = kUntouchedValue;
        value = service.GetItemValueKorWenDialog(1, kButtonBereich, int(State::Value));
        neutral = value == 0.0;
        break;
    }
    case 1: {
        std::unique_ptr<KORWEN_DlgItemTemplate> state(
            service.GetStateItemKorWenDialog(1, kButtonBereich, int(State::GeneralState)));
        neutral = state == nullptr;
        break;
    }
    case 2: {
        int tb = kUntouched, folge = kUntouched;
        service.GetTopTevDialogIDs(tb, folge);
        neutral = tb == kUntouched && folge == kUntouched;
        break;
    }
    case 3: {
        std::unique_ptr<IKorvaneWpfDialogNativeController> controller(
            factory.CreateWpfDialog(kUnknownDialog));
        neutral = controller == nullptr;
        break;
    }
    default: {
        std::atomic<bool> ran{false};
        factory.DoCallbackInGuiThread([](void* flag) { static_cast<std::atomic<bool>*>(flag)->store(true); },
                                      &ran);
        neutral = !ran;
        break;
    }
    }
    if (gone) {
        ++report.callsAfter;
        report.neutral = report.neutral && neutral;
    }
}

class MainWindowDestroyedTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        // Start-up state is never reset: once its main window is gone a process cannot start again.
        static bool s_ran = false;
        if (std::exchange(s_ran, true))
            GTEST_SKIP() << "runs once a process";
        GuiDispatch_AttachToCurrentThread();
        m_host = std::make_unique<formloom::test::TestHostWindow>();
        ZuvaduVadovezer_InitFramework(m_host->hwnd);
        m_hooks.emplace(m_builder);
        m_service.reset(VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
        m_factory.reset(VQ_InterfaceManager::CreateInstance<OBJID_WpfDialogFactory>());
        // Placing a window raises it, which the offscreen platform cannot do.
        ExpectWarning(QStringLiteral("does not support raise"));
    }
    void TearDown() override {
        m_service.reset();
        m_factory.reset();
        SetItemStateCallsCache::DialogCacheItems::DestroyAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_hooks.reset();
        m_host.reset();
        FormloomTest::TearDown();
    }

    std::unique_ptr<formloom::test::TestHostWindow> m_host;
    formloom::test::MaskButtonBuilder m_builder;
    std::optional<formloom::test::InstalledMaskHooks> m_hooks;
    std::unique_ptr<IKorvaneWinDialogs> m_service;
    std::unique_ptr<ITevWpfDialogFactory> m_factory;
};

TEST_F(MainWindowDestroyedTest, EveryBlockedCallerReturnsWithTheNeutralAnswer) {
    const win::HWND main = m_host->hwnd;
    std::atomic<bool> gone{false};
    std::atomic<int> finished{0};
    int threads = 0;

    // A module waits for the next action of its modal mask.
    std::atomic<bool> maskShown{false};
    int waitResult = kUntouched;
    ++threads;
    std::thread maskThread([&] {
        if (BuildButtonMask(*m_service, kMaskTb, kMaskFolge, {1}, L"Teardown") &&
            m_service->DisplayKorWenDialog(kMaskTb, kMaskFolge) == 1) {
            maskShown = true;
            KORWEN_TransferActionData action;
            waitResult = m_service->WaitForNextActionKorWenDialog(&action);
            // The mask closed with its owner; taking it down again does no harm.
            m_service->DestroyKorWenDialog(kMaskTb, kMaskFolge);
        }
        ++finished;
    });

    // Another shows a dialog of the dialog factory modal, owned by the main window.
    std::atomic<bool> dialogShown{false};
    bool modalEnded = false;
    ++threads;
    std::thread dialogThread([&] {
        {
            std::unique_ptr<IKorvaneWpfDialogNativeController> controller(
                m_factory->CreateWpfDialog(L"TeardownTests.Module", L"TeardownTests.TeardownDialog"));
            if (controller) {
                dialogShown = true;
                controller->ShowModal(main);
                modalEnded = true;
                controller->Close();
            }
        } // the controller deletes its dialog on the GUI thread, which must still pump
        ++finished;
    });

    // The others call over to the GUI thread without pause.
    std::atomic<int> inCall{0};
    std::atomic<int> callsBefore{0};
    std::vector<CallerReport> reports(kCallerThreads);
    std::vector<std::thread> callers;
    for (int t = 0; t < kCallerThreads; ++t) {
        ++threads;
        callers.emplace_back([&, t] {
            // A few calls after the end show that the channel stays quiet.
            int afterEnd = 0;
            for (int n = t; afterEnd < 20; n += kCallerThreads) {
                const bool wasGone = gone.load();
                ++inCall;
                ChannelCall(*m_service, *m_factory, n, wasGone, reports[std::size_t(t)]);
                --inCall;
                if (wasGone)
                    ++afterEnd;
                else
                    ++callsBefore;
            }
            ++finished;
        });
    }

    // The GUI thread is inside the modal loops by now, so the main window goes from a timer of theirs: once
    // both dialogs show, from inside a call of the channel, so that the callers queue up behind it.
    using Clock = std::chrono::steady_clock;
    std::atomic<Clock::rep> goneAt{0};
    struct Context {
        std::atomic<int>* inCall;
        win::HWND main;
    } context{&inCall, main};
    std::thread destroyer;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (!maskShown || !dialogShown || callsBefore.load() < 100)
            return;
        auto* mask = MaskWindow(kMaskTb, kMaskFolge);
        TeardownDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TeardownDialog*>(w); d && d->isVisible())
                dialog = d;
        if (!mask || !mask->isVisible() || !dialog)
            return;
        ticker.stop();
        // The GUI thread must stay free to run the call, so another thread makes it.
        destroyer = std::thread([&] {
            m_factory->DoCallbackInGuiThread(
                [](void* data) {
                    auto* c = static_cast<Context*>(data);
                    // Every caller but this one is blocked behind this call, or about to be.
                    QElapsedTimer waited;
                    waited.start();
                    while (c->inCall->load() < kCallerThreads && waited.elapsed() < 2000)
                        std::this_thread::yield();
                    win::DestroyWindow(c->main);
                },
                &context);
            goneAt = Clock::now().time_since_epoch().count();
            gone = true;
        });
    });
    ticker.start(5);

    // A fault leaves the GUI thread inside the modal loops, where no wait of the test body runs, so a
    // watchdog ends the process, failed, rather than let it hang.
    std::mutex watchLock;
    std::condition_variable watchWake;
    bool watchDone = false;
    std::thread watchdog([&] {
        std::unique_lock lock(watchLock);
        if (!watchWake.wait_for(lock, std::chrono::milliseconds(kWatchdogMs), [&] { return watchDone; })) {
            std::fprintf(stderr, "callers still blocked: %d of %d\n", threads - finished.load(), threads);
            std::fflush(stderr);
            std::_Exit(1);
        }
    });
    WaitFor([&] { return finished.load() == threads; }, kWatchdogMs);
    ticker.stop();
    const auto returnedAt = Clock::now().time_since_epoch().count();
    if (destroyer.joinable())
        destroyer.join();
    maskThread.join();
    dialogThread.join();
    for (std::thread& caller : callers)
        caller.join();
    {
        std::lock_guard lock(watchLock);
        watchDone = true;
    }
    watchWake.notify_all();
    watchdog.join();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_TRUE(gone);
    EXPECT_FALSE(win::IsWindow(main));
    EXPECT_LT(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::duration(returnedAt - goneAt.load()))
            .count(),
        kReturnBoundMs);
    EXPECT_EQ(waitResult, 0) << "the waiter on the closed mask gets 0";
    EXPECT_TRUE(modalEnded);
    for (int t = 0; t < kCallerThreads; ++t) {
        EXPECT_TRUE(reports[std::size_t(t)].neutral) << "caller " << t;
        EXPECT_GE(reports[std::size_t(t)].callsAfter, 20) << "caller " << t;
    }
    EXPECT_EQ(CWPFWindowHelper::instance().GetTopWindow(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace teardown_tests

#include "main_window_destroyed_test.moc"
