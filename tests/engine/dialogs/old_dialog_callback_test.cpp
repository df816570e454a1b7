/*
 * Runs legacy dialog callbacks on a worker thread and checks the conditions they find there: the
 * hint text, the disabled main window and, on request, the document write lock. The call returns
 * after the callback has finished, and meanwhile the GUI thread keeps pumping, so the worker can
 * ask it for work. Because a plain function pointer carries no state, Record writes to static
 * fields that the test sets up beforehand and reads after the call. The last two tests cover
 * helpers for such dialogs: the scoped disabling of a window and the stack of help ids.
 */
#include "engine/dialogs/old_dialog_callback.h"
#include "engine/manager/c_wpf_dialogs_manager.h"
#include "include/formloom/advanced_help_id.h"
#include "include/formloom/scoped_disable_window.h"
#include "include/tevkor/document_lock.h"
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/help_service.h"
#include "platform/win/messages.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace formloom::test;

// What a callback saw while it ran on its thread.
struct Seen {
    // The flags start at the opposite of what a locked run should find, so a callback that never
    // ran cannot pass for a good one.
    std::wstring hint;
    bool otherThread = false;
    bool locked = false;
    bool mainEnabled = true;
    int runs = 0;
};

class OldDialogCallbackTest : public FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_main = StartedFramework();
        // The tests work on the same main window, so its state is set here and again in TearDown,
        // whatever a test leaves behind.
        win::EnableWindow(m_main, win::TRUE);
        s_seen = Seen();
    }
    void TearDown() override {
        win::EnableWindow(m_main, win::TRUE);
        FormloomTest::TearDown();
    }

    // Static because Record is passed as a plain function pointer and has no object to write to.
    static inline Seen s_seen;
    // This and s_main have to be set before Record runs: with 0 left here, any thread would count
    // as another one.
    static inline win::DWORD s_guiThread = 0;
    static inline win::HWND s_main = nullptr;

    static void Record(const wchar_t* hint) {
        s_seen.hint = hint ? hint : L"";
        s_seen.otherThread = win::GetCurrentThreadId() != s_guiThread;
        // Asks about the calling thread, so the question has to be put here, on the callback's own
        // thread, and not by the test afterwards.
        s_seen.locked = ArrayWriteLockGuardImpl::IsHeldByCurrentThread();
        s_seen.mainEnabled = win::IsWindowEnabled(s_main) != win::FALSE;
        ++s_seen.runs;
    }

    win::HWND m_main = nullptr;
};

TEST_F(OldDialogCallbackTest, BothFormsRunOnAWorkerWithTheHintWhileTheMainWindowIsDisabled) {
    s_guiThread = win::GetCurrentThreadId();
    s_main = m_main;
    // The main window's state before the call is its state afterwards, enabled or not.
    for (bool enabledBefore : {true, false}) {
        for (bool lock : {true, false}) {
            win::EnableWindow(m_main, enabledBefore ? win::TRUE : win::FALSE);
            s_seen = Seen();
            // The checks follow without any waiting, so the call must not return before the
            // callback is done.
            CWPFDialogsManager::instance()->DoOldDialogCallbackInWorkerThread(&Record, nullptr, lock);
            EXPECT_EQ(s_seen.runs, 1);
            EXPECT_EQ(s_seen.hint, L"DoOldDialogCallbackInWorkerThread");
            EXPECT_TRUE(s_seen.otherThread);
            EXPECT_EQ(s_seen.locked, lock);
            EXPECT_FALSE(s_seen.mainEnabled);
            // With a window disabled beforehand this catches a call that simply enables it at the
            // end instead of putting back what it found.
            EXPECT_EQ(win::IsWindowEnabled(m_main) != win::FALSE, enabledBefore);
            EXPECT_EQ(DocumentWriteLocksHeld(), 0);
        }
    }
    // The last round of the loop left the window disabled; the final check of this test needs it
    // enabled.
    win::EnableWindow(m_main, win::TRUE);
    s_seen = Seen();
    CWPFDialogsManager::instance()->DoOldDialogCallbackInWorkerThread(
        boost::function<void(std::wstring)>([](const std::wstring& hint) { Record(hint.c_str()); }), nullptr,
        true);
    EXPECT_EQ(s_seen.hint, L"DoOldDialogCallbackInWorkerThread");
    EXPECT_TRUE(s_seen.locked);
    // Neither form given: nothing runs, the windows are as before.
    CWPFDialogsManager::instance()->DoOldDialogCallbackInWorkerThread(
        static_cast<void (*)(const wchar_t*)>(nullptr), nullptr, false);
    EXPECT_TRUE(win::IsWindowEnabled(m_main));
}

TEST_F(OldDialogCallbackTest, TheGuiThreadKeepsWorkingAndRunsWhatTheWorkerAsksOfIt) {
    // A host dialog started by the callback shows itself through the GUI thread, which is pumping.
    std::atomic<bool> timerFired{false};
    // Only queued here. It can fire only if the GUI thread handles events while Run is waiting.
    QTimer::singleShot(0, [&] { timerFired = true; });
    bool ranOnGui = false;
    const win::DWORD gui = win::GetCurrentThreadId();
    // InvokeSync holds the worker until the GUI thread has run the inner function, so a GUI thread
    // that waited without pumping would deadlock here. The loop after it gives the timer at most
    // 500 times 5 ms, about 2.5 seconds, so a failure ends in a failed check and not in a hang.
    OldDialogCallback::Run(boost::function<void(std::wstring)>([&](const std::wstring&) {
                               GetGuiDispatcherService()->InvokeSync(
                                   [&] { ranOnGui = win::GetCurrentThreadId() == gui; },
                                   boost::source_location(__FILE__, __LINE__, "test"));
                               // The GUI thread's own events go on meanwhile.
                               for (int i = 0; i < 500 && !timerFired; ++i)
                                   std::this_thread::sleep_for(std::chrono::milliseconds(5));
                           }),
                           nullptr, false);
    EXPECT_TRUE(ranOnGui);
    EXPECT_TRUE(timerFired);
}

TEST_F(OldDialogCallbackTest, AThrowingCallbackIsReportedAndLeavesLockAndWindowsFree) {
    // The expected warning ends with the text of the exception. The exception itself does not
    // reach the caller of Run, which returns normally.
    ExpectWarning(QStringLiteral("legacy dialog callback raised an exception: editor failed"));
    OldDialogCallback::Run(boost::function<void(std::wstring)>(
                               [](const std::wstring&) { throw std::runtime_error("editor failed"); }),
                           nullptr, true);
    EXPECT_EQ(DocumentWriteLocksHeld(), 0);
    EXPECT_TRUE(win::IsWindowEnabled(m_main));
    // The lock can be taken again at once.
    ArrayWriteLockGuardImpl again;
    // Exactly 1: the lock of the failed callback is gone, and only the one taken here counts.
    EXPECT_EQ(DocumentWriteLocksHeld(), 1);
}

TEST_F(OldDialogCallbackTest, AQuitArrivingWhileWaitingIsPostedAgain) {
    static constexpr int ExitCode = 7;
    // Static, as is ExitCode, because the callback must be a lambda without captures: the unary
    // plus turns it into a function pointer. The thread id is filled in before Run, since inside
    // the callback it would be the worker's.
    static win::DWORD gui = 0;
    gui = win::GetCurrentThreadId();
    OldDialogCallback::Run(
        +[](const wchar_t*) {
            win::PostThreadMessageW(gui, win::WM_QUIT, win::WPARAM(ExitCode), 0);
            // Time for the waiting thread to take the message out of its queue.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        },
        nullptr, false);
    win::MSG msg{};
    // Finds the quit message again in the queue after the wait, with its exit code 7 intact.
    // Removing it matters too, or it would end the next message loop on this thread.
    ASSERT_TRUE(win::PeekMessageW(&msg, nullptr, win::WM_QUIT, win::WM_QUIT, win::PM_REMOVE));
    EXPECT_EQ(msg.wParam, win::WPARAM(ExitCode));
}

// An implementation that records what it is asked, without real windows.
class RecordingDisable : public ScopedDisableWindowImpl {
public:
    // The counters belong to the test, because the scope takes over this object and the enabling
    // is counted only when the scope ends.
    RecordingDisable(bool enabled, int* enables, int* disables)
        : m_enabled(enabled), m_enables(enables), m_disables(disables) {}

protected:
    void enableWindow(HWND, bool enable) override {
        // The state is kept as well as counted, so isWindowEnabled answers as a real window would
        // after the change.
        m_enabled = enable;
        ++*(enable ? m_enables : m_disables);
    }
    bool isWindowEnabled(HWND) const override { return m_enabled; }

private:
    bool m_enabled;
    int* m_enables;
    int* m_disables;
};

TEST_F(OldDialogCallbackTest, AScopedDisableRestoresOnlyWhatItDisabled) {
    for (bool enabledBefore : {true, false}) {
        int enables = 0;
        int disables = 0;
        {
            // A window that was enabled gives one disable now and one enable at the end of the
            // scope; one that was disabled already gives none of either.
            ScopedDisableWindow scope(m_main, new RecordingDisable(enabledBefore, &enables, &disables));
            EXPECT_EQ(disables, enabledBefore ? 1 : 0);
        }
        EXPECT_EQ(enables, enabledBefore ? 1 : 0);
    }
    // The standard implementation on a real window.
    win::EnableWindow(m_main, win::FALSE);
    { ScopedDisableWindow scope(m_main); }
    // The scope found the window disabled and so must not enable it when it ends.
    EXPECT_FALSE(win::IsWindowEnabled(m_main));
    win::EnableWindow(m_main, win::TRUE);
    {
        ScopedDisableWindow scope(m_main);
        EXPECT_FALSE(win::IsWindowEnabled(m_main));
    }
    EXPECT_TRUE(win::IsWindowEnabled(m_main));
}

TEST_F(OldDialogCallbackTest, AHelpIdIsTakenOutOfTheMiddleOfTheHostStack) {
    // The help object is one shared instance, so ids left by earlier code are cleared first; the
    // stack comparisons below need an empty start.
    CTevHelp& help = *CTevHelp::Instance();
    help.Clear();
    {
        AdvancedHelpId ids;
        // The id 0 is refused and never reaches the stack, which then holds 10, 20 and 30.
        EXPECT_FALSE(ids.Push(0));
        EXPECT_TRUE(ids.Push(10));
        EXPECT_TRUE(ids.Push(20));
        EXPECT_TRUE(ids.Push(30));
        help.SetHelpNumber(40, nullptr); // pushed by the host itself
        // The stack is 10, 20, 30, 40 here. Taking out 20 leaves the ids above it in their order,
        // including the 40 that this object did not push.
        EXPECT_TRUE(ids.Pop(20));
        EXPECT_EQ(help.Stack(), (std::vector<int>{10, 30, 40}));
        EXPECT_FALSE(ids.Pop(20)); // popped already
        EXPECT_FALSE(ids.Pop(40)); // not this object's
        // The host removed 30 behind the object's back: popping it changes nothing.
        help.RemoveLastHelpNumber();
        // The first removal took 40, this one takes 30, so 10 alone remains. The object still
        // remembers 30, but must not remove another id in its place.
        help.RemoveLastHelpNumber();
        EXPECT_FALSE(ids.Pop(30));
        EXPECT_EQ(help.Stack(), (std::vector<int>{10}));
    }
    // What the object still held is popped with it.
    EXPECT_TRUE(help.Stack().empty());
    // An empty stack answers -1.
    EXPECT_EQ(help.GetHelpNumber(nullptr), -1);
}

} // namespace
