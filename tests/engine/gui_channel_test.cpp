#include "engine/manager/c_wpf_dialogs_manager.h"
#include "engine/startup/gui_thread_task.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include "platform/win/messages.h"
#include "platform/win/threads.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

using formloom::test::WaitFor;

class GuiChannelTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        formloom::test::StartedFramework();
        m_manager = CWPFDialogsManager::instance();
        m_oldValue = CWPFDialogsManager::InstallEventHandler<eGetItemValue>(
            [this](CWPFDialogsManager&, const ChannelPayload<5>& p) {
                m_handlerThread = win::GetCurrentThreadId();
                boost::get<3>(p) = boost::get<0>(p) * 10.0 + boost::get<2>(p);
            });
        m_oldText = CWPFDialogsManager::InstallEventHandler<eGetItemText>(
            [](CWPFDialogsManager&, const ChannelPayload<6>& p) {
                boost::get<3>(p) = L"item " + std::to_wstring(boost::get<0>(p));
            });
    }
    void TearDown() override {
        CWPFDialogsManager::InstallEventHandler<eGetItemValue>(std::move(m_oldValue));
        CWPFDialogsManager::InstallEventHandler<eGetItemText>(std::move(m_oldText));
        FormloomTest::TearDown();
    }

    // Runs `work` on a new thread while the GUI thread pumps; true when it ended in time.
    static bool RunOnWorker(const std::function<void()>& work) {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            work();
            done = true;
        });
        const bool ended = WaitFor([&] { return done.load(); });
        worker.join();
        return ended;
    }

    CWPFDialogsManager* m_manager = nullptr;
    CWPFDialogsManager::EventHook<5> m_oldValue;
    CWPFDialogsManager::EventHook<6> m_oldText;
    win::DWORD m_handlerThread = 0;
};

TEST_F(GuiChannelTest, AnEventFiredOnAWorkerRunsOnTheGuiThreadAndWritesTheOutput) {
    double value = -1;
    ASSERT_TRUE(RunOnWorker([&] { value = m_manager->GetItemValueKorWenDialog(4, 0, 2); }));
    EXPECT_EQ(value, 42.0);
    EXPECT_EQ(m_handlerThread, win::GetCurrentThreadId());
}

TEST_F(GuiChannelTest, AnEventFiredOnTheGuiThreadRunsAtOnce) {
    EXPECT_EQ(m_manager->GetItemValueKorWenDialog(1, 0, 5), 15.0);
    EXPECT_EQ(m_handlerThread, win::GetCurrentThreadId());
}

TEST_F(GuiChannelTest, TwoThreadsEachReceiveTheirOwnText) {
    std::wstring a = L"a", b = L"b";
    std::atomic<int> done{0};
    std::thread first([&] {
        m_manager->GetItemTextKorWenDialog(1, 0, 0, a);
        ++done;
    });
    std::thread second([&] {
        m_manager->GetItemTextKorWenDialog(2, 0, 0, b);
        ++done;
    });
    EXPECT_TRUE(WaitFor([&] { return done.load() == 2; }));
    first.join();
    second.join();
    EXPECT_EQ(a, L"item 1");
    EXPECT_EQ(b, L"item 2");
}

TEST_F(GuiChannelTest, ATaskOfADestroyedWindowReturnsTheInitialOutputAtOnce) {
    formloom::test::TestHostWindow host;
    int calls = 0;
    CWPFDialogsManagerCallbacking channel;
    channel.Register<eGetItemValue>(
        TevSwitchtoGUIThreadTask<ChannelPayload<5>>(host.hwnd, [&](const ChannelPayload<5>&) { ++calls; }));
    win::DestroyWindow(host.hwnd);
    double value = 0.0;
    ASSERT_TRUE(RunOnWorker([&] { channel.FireEvent<eGetItemValue>(ChannelPayload<5>(1, 2, 3, value)); }));
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(GuiChannelTest, DoCallbackInGuiThreadRunsTheFunctionOrReleasesTheSender) {
    // A null function still returns.
    ASSERT_TRUE(RunOnWorker([&] { m_manager->DoCallbackInGuiThread(nullptr, nullptr); }));
    EXPECT_TRUE(m_manager->IsKorvaneCloseAllowedByDFW());

    struct Call {
        CWPFDialogsManager* manager;
        bool closeAllowed = true;
        win::DWORD thread = 0;
    } call{m_manager};
    ASSERT_TRUE(RunOnWorker([&] {
        m_manager->DoCallbackInGuiThread(
            [](void* data) {
                auto* c = static_cast<Call*>(data);
                c->closeAllowed = c->manager->IsKorvaneCloseAllowedByDFW();
                c->thread = win::GetCurrentThreadId();
            },
            &call);
    }));
    EXPECT_FALSE(call.closeAllowed);
    EXPECT_EQ(call.thread, win::GetCurrentThreadId());

    // A throwing function is reported on the GUI thread, and its sender comes back.
    ExpectWarning(QStringLiteral("DoCallbackInGuiThread raised an exception: broken"));
    ASSERT_TRUE(RunOnWorker([&] {
        m_manager->DoCallbackInGuiThread([](void*) { throw std::runtime_error("broken"); }, nullptr);
    }));
    EXPECT_TRUE(m_manager->IsKorvaneCloseAllowedByDFW());
}

TEST_F(GuiChannelTest, OverlappingCallbacksKeepClosingDisallowedUntilTheLastEnds) {
    struct Overlap {
        CWPFDialogsManager* manager;
        std::atomic<bool> firstRunning{false};
        std::atomic<bool> secondDone{false};
        bool closeAllowedAfterSecond = true;
    } overlap{m_manager};
    std::atomic<bool> firstDone{false};
    std::thread first([&] {
        m_manager->DoCallbackInGuiThread(
            [](void* data) {
                auto* o = static_cast<Overlap*>(data);
                o->firstRunning = true;
                // Pumps like a modal dialog, so the second call is handled meanwhile.
                WaitFor([o] { return o->secondDone.load(); });
                o->closeAllowedAfterSecond = o->manager->IsKorvaneCloseAllowedByDFW();
            },
            &overlap);
        firstDone = true;
    });
    std::thread second([&] {
        while (!overlap.firstRunning)
            std::this_thread::yield();
        m_manager->DoCallbackInGuiThread([](void*) {}, nullptr);
        overlap.secondDone = true;
    });
    EXPECT_TRUE(WaitFor([&] { return firstDone.load(); }));
    first.join();
    second.join();
    EXPECT_FALSE(overlap.closeAllowedAfterSecond);
    EXPECT_TRUE(m_manager->IsKorvaneCloseAllowedByDFW());
}

void MarkExecuted(void* record) {
    const auto* data = static_cast<const TevSwitchToGUIThreadTaskData*>(record);
    *static_cast<bool*>(const_cast<void*>(data->arguments)) = true;
}

TEST_F(GuiChannelTest, TheHostWindowRunsOnlyPayloadsOfSendsInProgressWithTheirSize) {
    const win::HWND mainWindow = formloom::test::StartedFramework();
    struct Case {
        const char* name;
        win::DWORD size;
        bool registered;
        bool runs;
    };
    for (const Case& c : {Case{"forged payload", 24, false, false}, Case{"wrong size", 16, true, false},
                          Case{"send in progress", 24, true, true}}) {
        bool executed = false;
        TevSwitchToGUIThreadTaskData data{&MarkExecuted, &data, &executed};
        win::COPYDATASTRUCT copyData;
        copyData.dwData = kGuiThreadTaskDataWord;
        copyData.cbData = c.size;
        copyData.lpData = &data;
        std::optional<TevKor_GuiSends::ScopedSend> inFlight;
        if (c.registered)
            inFlight.emplace(&data);
        win::SendMessageW(mainWindow, win::WM_COPYDATA, 0, reinterpret_cast<win::LPARAM>(&copyData));
        EXPECT_EQ(executed, c.runs) << c.name;
    }
}

} // namespace
