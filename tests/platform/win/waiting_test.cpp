/*
 * Exercises the Win32 waiting calls of the platform layer and pins the results Windows gives for
 * them. Events, message waits and a named mutex are created through the API, then driven from the
 * test thread and, where two parties matter, from a helper thread. Timeouts do two jobs: zero or a
 * few milliseconds probe a state, while the 5000 ms ones bound a hang. The tests with threads
 * depend on their handshakes, since a signal sent too early could end the wrong wait.
 */
#include "platform/win/messages.h"
#include "platform/win/synchronization.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"

#include <QTimer>

#include <atomic>
#include <thread>

namespace {

using formloom::test::FormloomTest;
using namespace win;

class WaitingTest : public FormloomTest {};

TEST_F(WaitingTest, EventsResetAsTheyWereCreatedAndWaitsTimeOut) {
    struct Case {
        BOOL manual;
        DWORD secondWait;
    };
    // A manual-reset event stays signalled, so the second wait succeeds too. An auto-reset event
    // is used up by the first successful wait, so the second times out.
    for (const Case c : {Case{TRUE, WAIT_OBJECT_0}, Case{FALSE, WAIT_TIMEOUT}}) {
        HANDLE event = CreateEventW(nullptr, c.manual, FALSE, nullptr);
        EXPECT_EQ(WaitForSingleObject(event, 10), WAIT_TIMEOUT);
        SetEvent(event);
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
        EXPECT_EQ(WaitForSingleObject(event, 0), c.secondWait);
        ResetEvent(event);
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
        EXPECT_TRUE(CloseHandle(event));
        EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
        EXPECT_FALSE(SetEvent(event));
    }
    EXPECT_FALSE(CloseHandle(nullptr));
}

struct WorkerWaits {
    HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::atomic<DWORD> id{0};
    // WAIT_FAILED doubles as "has not returned yet": the test spins until `first` changes.
    std::atomic<DWORD> first{WAIT_FAILED};
    std::atomic<DWORD> second{WAIT_FAILED};
};

TEST_F(WaitingTest, MsgWaitOnAWorkerWakesForTheEventAndForAPostedMessage) {
    WorkerWaits w;
    HANDLE thread = CreateThread(
        nullptr, 0,
        [](void* p) -> DWORD {
            auto& waits = *static_cast<WorkerWaits*>(p);
            MSG msg;
            // Peeking makes the thread's message queue exist before its id is published; on
            // Windows, posting to a thread without a queue fails.
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
            waits.id = GetCurrentThreadId();
            waits.first = MsgWaitForMultipleObjects(1, &waits.event, FALSE, INFINITE, QS_ALLINPUT);
            // The auto-reset event was consumed by the first wait, so a message must end this one.
            // With one handle, that gives WAIT_OBJECT_0 + 1.
            waits.second = MsgWaitForMultipleObjects(1, &waits.event, FALSE, INFINITE, QS_ALLINPUT);
            return 17;
        },
        &w, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    while (!w.id)
        std::this_thread::yield();
    SetEvent(w.event);
    // Posting before the first wait has returned could let the message end that wait instead of
    // the event.
    while (w.first == WAIT_FAILED)
        std::this_thread::yield();
    PostThreadMessageW(w.id, WM_USER, 0, 0); // the second wait can only end through this
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(w.first.load(), WAIT_OBJECT_0);
    EXPECT_EQ(w.second.load(), WAIT_OBJECT_0 + 1);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 17u);
    CloseHandle(thread);
    CloseHandle(w.event);
}

TEST_F(WaitingTest, MsgWaitOnTheGuiThreadKeepsQtAndSentMessagesFlowing) {
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    bool timerFired = false;
    // A zero timer fires only when Qt events are processed, so it shows whether the wait below
    // runs them.
    QTimer::singleShot(0, [&] { timerFired = true; });
    int handled = 0;
    const HWND window = CreateNativeWindow(
        QStringLiteral("Main"), QString(), nullptr,
        [&](HWND, UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_USER ? ++handled : 0; });
    // SendMessageW blocks until the window procedure has run on the GUI thread. The event is set
    // only after that, so a successful wait proves the message was handled during it.
    std::thread worker([&] {
        const LRESULT r = SendMessageW(window, WM_USER, 0, 0); // needs the GUI thread while it waits
        if (r == 1)
            SetEvent(event);
    });
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &event, FALSE, 5000, QS_ALLINPUT), WAIT_OBJECT_0);
    worker.join();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(timerFired);
    // With no handles, a message would end the wait with WAIT_OBJECT_0 + 0, so a timeout means
    // nothing was left to wake it.
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT), WAIT_TIMEOUT);
    DestroyWindow(window);
    CloseHandle(event);
}

TEST_F(WaitingTest, NamedMutexIsSharedRecursiveAndOwnedByOneThread) {
    const wchar_t* name = L"Formloom_Test_SharedAccess";
    HANDLE first = CreateMutexW(nullptr, FALSE, name);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS);
    HANDLE second = CreateMutexW(nullptr, FALSE, name);
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    ASSERT_NE(first, second);

    EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(second, 0), WAIT_OBJECT_0); // the same mutex, taken again
    DWORD other = 0;
    // Recursion belongs to the owning thread; another thread has to wait, even through the same
    // handle.
    std::thread([&] { other = WaitForSingleObject(second, 20); }).join();
    EXPECT_EQ(other, WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(first));
    std::thread([&] { other = WaitForSingleObject(second, 20); }).join();
    EXPECT_EQ(other, WAIT_TIMEOUT); // still held once
    EXPECT_TRUE(ReleaseMutex(first));
    // Two waits took the mutex and two releases gave it back, so a third has nothing to release.
    EXPECT_FALSE(ReleaseMutex(first));
    EXPECT_EQ(GetLastError(), ERROR_NOT_OWNER);

    // A thread that ends holding the mutex leaves it abandoned for the next owner.
    std::thread([&] { WaitForSingleObject(first, 0); }).join();
    // An abandoned mutex is still acquired by this wait, which is why it must be released.
    EXPECT_EQ(WaitForSingleObject(second, 1000), WAIT_ABANDONED_0);
    EXPECT_TRUE(ReleaseMutex(second));
    CloseHandle(first);
    CloseHandle(second);
    HANDLE fresh = CreateMutexW(nullptr, FALSE, name);
    EXPECT_EQ(GetLastError(), ERROR_SUCCESS); // the last handle closed ended it
    CloseHandle(fresh);
}

} // namespace
