/*
 * Starts the framework on a native window, then checks that it reports itself started, that the
 * window procedure runs a task payload only while its send is registered, and that the dispatcher
 * brings a worker's calls to the GUI thread. The tests share the window and framework made by the
 * first call of MainWindow(), so they can run in any order.
 */
#include "host/app/framework_host.h"
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/gui_send_registry.h"
#include "include/tevkor/interface_registry.h"
#include "platform/win/libraries.h"
#include "platform/win/messages.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"

#include <atomic>
#include <stdexcept>
#include <thread>

namespace {

using formloom::test::WaitFor;

class FrameworkHostTest : public formloom::test::FormloomTest {
protected:
    // The host's main window and the started framework, once for the process. A native window with the
    // main window's procedure stands for the main widget, which the fixture would delete after each test.
    static win::HWND MainWindow() {
        // The lambda runs on the first call only, and the thread that makes it is the one the
        // dispatcher is attached to. A fatal gtest assertion cannot stand in a function that
        // returns a value, hence EXPECT_TRUE.
        static win::HWND hwnd = [] {
            GuiDispatch_AttachToCurrentThread();
            const win::HWND h =
                win::CreateNativeWindow(QStringLiteral("HostMainWindow"), QStringLiteral("host"), nullptr,
                                        &host::FrameworkHost::MainWindowProc);
            QString error;
            EXPECT_TRUE(host::FrameworkHost::StartFramework(h, &error)) << error.toStdString();
            return h;
        }();
        return hwnd;
    }
};

TEST_F(FrameworkHostTest, TheHostLoadsTheFrameworkByNameAndStartsIt) {
    ASSERT_TRUE(win::IsWindow(MainWindow()));
    const win::HMODULE framework = win::LoadLibraryW(L"Formloom.dll");
    ASSERT_NE(framework, nullptr);
    const auto requiresInit =
        reinterpret_cast<bool (*)()>(win::GetProcAddress(framework, "ZuvaduVadovezer_RequiresInitFramework"));
    ASSERT_NE(requiresInit, nullptr);
    EXPECT_FALSE(requiresInit());
    win::FreeLibrary(framework);
}

void SetFlag(void* payload) {
    // The execute slot of a task payload receives the payload itself.
    *static_cast<bool*>(static_cast<void**>(payload)[2]) = true;
}

TEST_F(FrameworkHostTest, TheMainWindowRunsNoForgedTaskPayload) {
    bool executed = false;
    void* payload[3] = {reinterpret_cast<void*>(&SetFlag), nullptr, &executed};
    win::COPYDATASTRUCT copyData;
    copyData.dwData = TevKor_GuiSends::kTaskDataWord;
    copyData.cbData = TevKor_GuiSends::kTaskPayloadSize;
    copyData.lpData = payload;
    // No send is registered for this payload yet, so the flag must stay false. SendMessageW
    // returns after the window procedure is done, so it can be checked at once.
    win::SendMessageW(MainWindow(), win::WM_COPYDATA, 0, reinterpret_cast<win::LPARAM>(&copyData));
    EXPECT_FALSE(executed);
    {
        // The message is unchanged; only the live ScopedSend makes the difference.
        TevKor_GuiSends::ScopedSend inFlight(payload);
        win::SendMessageW(MainWindow(), win::WM_COPYDATA, 0, reinterpret_cast<win::LPARAM>(&copyData));
    }
    EXPECT_TRUE(executed);
}

TEST_F(FrameworkHostTest, TheGuiDispatcherRunsCallsOnTheGuiThreadAndReportsTheirExceptions) {
    MainWindow();
    IGuiDispatcherService* service = GetGuiDispatcherService();
    ASSERT_TRUE(service->IsGuiThread());
    const win::DWORD gui = win::GetCurrentThreadId();
    win::DWORD ranOn = 0;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        service->InvokeSync([&] { ranOn = win::GetCurrentThreadId(); }, BOOST_CURRENT_LOCATION);
        // The exception must not come back to the worker: one that leaves a thread function ends
        // the process.
        service->InvokeSync([] { throw std::runtime_error("broken"); }, BOOST_CURRENT_LOCATION);
        done = true;
    });
    // The wait comes before the join because the worker's calls need this thread; joining first
    // would block both.
    EXPECT_TRUE(WaitFor([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(ranOn, gui);
    // On the GUI thread itself the call runs at once.
    bool direct = false;
    service->InvokeSync([&] { direct = true; }, BOOST_CURRENT_LOCATION);
    EXPECT_TRUE(direct);
}

} // namespace
