/*
 * Tests sending and posting messages between threads, with stress on who runs the procedure and
 * when a blocked sender comes back. Windows belong to the thread that creates them: the GUI
 * thread, a worker that stays silent until told to go on, or two peers that send to each other.
 * Atomics and events carry the state between threads, while plain results are read only after a
 * join or once a sender has been released. The last test uses a thread's own queue without a
 * window.
 */
#include "platform/win/messages.h"
#include "platform/win/synchronization.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"

#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

using formloom::test::FormloomTest;
using namespace win;

class MessagesTest : public FormloomTest {};

constexpr ULONG_PTR CallData = 1000051;

TEST_F(MessagesTest, WorkerSendsAndPostsToAGuiWindowThroughTheQtLoop) {
    const DWORD gui = GetCurrentThreadId();
    std::atomic<DWORD> ranOn{0};
    std::atomic<int> posted{0};
    QString received;
    const HWND window = CreateNativeWindow(
        QStringLiteral("Main"), QString(), nullptr,
        [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            // Written on each message, so it ends up holding the thread of the last one, the
            // posted WM_USER.
            ranOn = GetCurrentThreadId();
            if (message == WM_USER)
                posted = int(wParam);
            if (message != WM_COPYDATA)
                return 0;
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (data->dwData != CallData)
                return 0;
            // The length comes from cbData, which was sent without the terminator. Reading the
            // sender's stack works because the sender is blocked until this procedure returns.
            received = QString::fromUtf8(static_cast<const char*>(data->lpData), int(data->cbData));
            return 42;
        });
    std::atomic<bool> done{false};
    LRESULT sendResult = 0;
    DWORD_PTR timeoutResult = 0;
    LRESULT timeoutOk = FALSE;
    std::thread worker([&] {
        char text[] = "payload on the sender's stack";
        COPYDATASTRUCT data{CallData, DWORD(std::strlen(text)), text};
        sendResult = SendMessageW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
        timeoutOk = SendMessageTimeoutW(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                        SMTO_BLOCK | SMTO_NOTIMEOUTIFNOTHUNG, 0x7FFFFFFF, &timeoutResult);
        // Posting does not wait for the procedure, so done may become true before posted is 7; the
        // wait below therefore asks for both.
        PostMessageW(window, WM_USER, 7, 0);
        done = true;
    });
    // This has to come before the join: the GUI thread must process events to answer the two
    // sends, and a thread stuck in join would leave the worker blocked.
    EXPECT_TRUE(formloom::test::WaitFor([&] { return done && posted == 7; }));
    worker.join();
    EXPECT_EQ(sendResult, 42);
    EXPECT_TRUE(timeoutOk);
    EXPECT_EQ(timeoutResult, 42u);
    EXPECT_EQ(received, QStringLiteral("payload on the sender's stack"));
    EXPECT_EQ(ranOn.load(), gui);
    DestroyWindow(window);
}

TEST_F(MessagesTest, AMessageToAStaleHandleReturnsAtOnce) {
    int calls = 0;
    const HWND window = CreateNativeWindow(QStringLiteral("Gone"), QString(), nullptr,
                                           [&](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return ++calls; });
    ASSERT_TRUE(DestroyWindow(window));
    calls = 0; // WM_DESTROY was its last message
    // Three kinds of bad handle: one that was valid until just now, null, and a number that no
    // creation call here returned.
    for (HWND stale : {window, HWND(nullptr), reinterpret_cast<HWND>(ULONG_PTR(0x1234))}) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(SendMessageW(stale, WM_USER, 0, 0), 0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
        // Starts at 99 so that the 0 expected afterwards proves the failing call resets it.
        DWORD_PTR result = 99;
        EXPECT_FALSE(SendMessageTimeoutW(stale, WM_USER, 0, 0, SMTO_NORMAL, 1000, &result));
        EXPECT_EQ(result, 0u);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
        // Null is left out because posting to a null window is no error on Windows: the message
        // goes to the calling thread's own queue.
        if (stale) {
            EXPECT_FALSE(PostMessageW(stale, WM_USER, 0, 0));
        }
        EXPECT_FALSE(IsWindow(stale));
    }
    EXPECT_EQ(calls, 0);
}

// A worker that owns a window and does not pump until told to.
struct SilentOwner {
    // Both events are manual-reset and start unset. Once set they stay set, so a test may signal
    // go early and the destructor may signal it again.
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<HWND> window{nullptr};
    std::atomic<int> calls{0};
    // Assigned in the constructor's body, when the events and atomics that the worker uses already
    // exist.
    std::thread thread;

    template <class AfterGo> explicit SilentOwner(AfterGo afterGo) {
        thread = std::thread([this, afterGo] {
            window = CreateNativeWindow(QStringLiteral("Silent"), QString(), nullptr,
                                        [this](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
                                            // Destruction is not counted, so calls stays at 0
                                            // unless some other message reaches the procedure.
                                            if (message != WM_DESTROY)
                                                ++calls;
                                            return 1;
                                        });
            SetEvent(ready);
            WaitForSingleObject(go, INFINITE);
            afterGo(window.load());
        });
        // Holds the constructor until the window exists, so callers can use its handle straight
        // away.
        WaitForSingleObject(ready, INFINITE);
    }
    // Setting go first lets a worker that is still waiting finish; without it the join would hang.
    // The handles are closed only when the worker no longer needs them.
    ~SilentOwner() {
        SetEvent(go);
        thread.join();
        CloseHandle(ready);
        CloseHandle(go);
    }
};

TEST_F(MessagesTest, ABlockedSenderIsReleasedWhenItsTargetIsDestroyed) {
    SilentOwner owner([](HWND window) { DestroyWindow(window); });
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100)); // lets the send below block first
        SetEvent(owner.go);
    });
    QElapsedTimer clock;
    clock.start();
    // The procedure would answer 1, so 0 together with the error shows that the send was ended by
    // the destruction and not answered.
    EXPECT_EQ(SendMessageW(owner.window, WM_USER, 0, 0), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_LT(clock.elapsed(), 5000);
    release.join();
    EXPECT_EQ(owner.calls.load(), 0);
}

TEST_F(MessagesTest, SendMessageTimeoutGivesUpAfterItsTimeAndTheLateMessageNeverRuns) {
    // Once released, the worker empties its queue, which gives the message that timed out a real
    // chance to run; calls must still be 0 afterwards.
    SilentOwner owner([](HWND) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    });
    constexpr UINT TimeoutMs = 150;
    QElapsedTimer clock;
    clock.start();
    DWORD_PTR result = 5;
    EXPECT_FALSE(SendMessageTimeoutW(owner.window, WM_USER, 0, 0, SMTO_NORMAL, TimeoutMs, &result));
    EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);
    // Allows 5 ms for coarse timers: with a timeout of 150, anything from 145 ms up to the limit
    // below passes.
    EXPECT_GE(clock.elapsed(), qint64(TimeoutMs) - 5);
    EXPECT_LT(clock.elapsed(), 3000);
    SetEvent(owner.go);
    owner.thread.join();
    // The join above makes the count final. The destructor joins unconditionally, and joining a
    // finished std::thread object twice throws, so an empty thread takes its place.
    owner.thread = std::thread([] {});
    EXPECT_EQ(owner.calls.load(), 0);
}

TEST_F(MessagesTest, TwoThreadsSendingToEachOtherAtOnceBothFinish) {
    std::atomic<HWND> windows[2] = {nullptr, nullptr};
    std::atomic<int> created{0};
    std::atomic<int> finished{0};
    LRESULT results[2] = {0, 0};
    const auto run = [&](int me) {
        windows[me] = CreateNativeWindow(
            QStringLiteral("Peer"), QString(), nullptr,
            [me](HWND, UINT, WPARAM wParam, LPARAM) -> LRESULT { return LRESULT(wParam) * 10 + me; });
        ++created;
        // Neither side sends until both handles are stored, as each needs the other's.
        while (created < 2)
            std::this_thread::yield();
        // Each thread has to answer its peer while it is blocked in its own send, or both would
        // wait for ever. The reply is the number sent times ten plus the receiver's index.
        results[me] = SendMessageW(windows[1 - me], WM_USER, WPARAM(me) + 1, 0);
        ++finished;
        // The window stays and answers until the peer's send is through too.
        while (finished < 2)
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    };
    std::thread a(run, 0);
    std::thread b(run, 1);
    a.join();
    b.join();
    EXPECT_EQ(results[0], 11); // thread 0 sent 1 to window 1
    EXPECT_EQ(results[1], 20); // thread 1 sent 2 to window 0
}

TEST_F(MessagesTest, ThreadMessagesArriveInOrderAndQuitEndsGetMessage) {
    std::atomic<DWORD> id{0};
    std::vector<UINT> seen;
    int exitCode = -1;
    std::thread worker([&] {
        MSG msg;
        PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE); // makes the queue known
        id = GetCurrentThreadId();
        BOOL got;
        // GetMessageW gives 0 for WM_QUIT and -1 for an error, so testing for more than 0 ends the
        // loop on both, and the quit message itself is not recorded.
        while ((got = GetMessageW(&msg, nullptr, 0, 0)) > 0)
            seen.push_back(msg.message);
        exitCode = int(msg.wParam);
    });
    // The id is stored after the queue has been made, so a nonzero id means that posting can
    // begin.
    while (!id)
        std::this_thread::yield();
    EXPECT_TRUE(PostThreadMessageW(id, WM_USER + 1, 0, 0));
    EXPECT_TRUE(PostThreadMessageW(id, WM_USER + 2, 0, 0));
    EXPECT_TRUE(PostThreadMessageW(id, WM_QUIT, 3, 0));
    worker.join();
    EXPECT_EQ(seen, (std::vector<UINT>{WM_USER + 1, WM_USER + 2}));
    EXPECT_EQ(exitCode, 3);
    EXPECT_FALSE(PostThreadMessageW(id, WM_USER, 0, 0)); // the thread has ended
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
}

} // namespace
