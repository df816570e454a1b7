#include "tests/engine/test_host_window.h"
#include "tests/engine/windows/mask_window_support.h"
#include "tests/fixture/test_fixture.h"

#include "engine/startup/korvane_process_state.h"
#include "engine/windows/i_mask_window_hooks.h"
#include "engine/windows/mask_action_queue.h"
#include "legacy/model/control_property.h"

#include "platform/ui/dispatcher.h"
#include "platform/win/synchronization.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"

#include <QTest>
#include <QTimer>

#include <atomic>
#include <functional>

namespace KorvaneWpfControls {
namespace {

using formloom::test::AddButton;
using formloom::test::NewMaskWindow;
using formloom::test::WaitFor;

// Starts `work` on a native thread of the platform; close the handle when done.
win::HANDLE StartNativeThread(std::function<void()> work) {
    auto* box = new std::function<void()>(std::move(work));
    return win::CreateThread(
        nullptr, 0,
        [](void* p) -> win::DWORD {
            auto* f = static_cast<std::function<void()>*>(p);
            (*f)();
            delete f;
            return 0;
        },
        box, 0, nullptr);
}

// Lets the GUI thread's events flow until the thread ended, then closes its handle.
bool JoinNativeThread(win::HANDLE thread) {
    const bool ended =
        WaitFor([&] { return win::WaitForSingleObject(thread, 0) == win::WAIT_OBJECT_0; }, 20000);
    win::CloseHandle(thread);
    return ended;
}

bool RunNativeThread(std::function<void()> work) {
    return JoinNativeThread(StartNativeThread(std::move(work)));
}

// A closed mask window deletes itself once control is back in the event loop; the test body runs outside
// any loop, so the deferred deletion is delivered here.
bool Deleted(const QPointer<CTevMaskeWpfWindow>& window) {
    return WaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    });
}

// Runs `f` on the GUI thread from a native thread and waits for it.
void OnGui(const std::function<void()>& f) {
    ui::Dispatcher::FromThread(qApp->thread())->Invoke(f);
}

class MaskWindowTest : public formloom::test::FormloomTest {
protected:
    IMaskWindowHooks* previousHooks = &IMaskWindowHooks::Current();
    void SetUp() override {
        FormloomTest::SetUp();
        // Started before the main window is swapped: start-up would take the window of this test as the
        // process's main window, and a mask window made first would leave the manager without a channel.
        formloom::test::StartedFramework();
        // A host main window of this test only.
        previousMain = KorvaneProcessState::MainWindow();
        previousGuiThread = KorvaneProcessState::MainGuiThreadId();
        mainWindow = host.hwnd;
        KorvaneProcessState::SetMainWindow(mainWindow, win::GetCurrentThreadId());

        win::EnableWindow(mainWindow, win::TRUE);
    }
    void TearDown() override {
        IMaskWindowHooks::Install(previousHooks); // the framework's own, when installed
        KorvaneProcessState::SetParentOfMaskWindow(nullptr);
        WaitFor([] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return CWPFWindowHelper::instance().GetTopWindow() == nullptr;
        });
        KorvaneProcessState::SetMainWindow(previousMain, previousGuiThread);
        FormloomTest::TearDown();
    }
    // Mask windows have no task-bar entry; showing such a window raises it, which offscreen cannot.
    void AnnounceShowing() {
        if (!announced)
            ExpectWarning(QStringLiteral("does not support raise"));
        announced = true;
    }
    void Display(CTevMaskeWpfWindow& window) {
        AnnounceShowing();
        window.ShowModalAddedMaskeAsync();
    }
    bool MainEnabled() const { return win::IsWindowEnabled(mainWindow) != win::FALSE; }

    formloom::test::TestHostWindow host;
    win::HWND mainWindow = nullptr;
    bool announced = false;
    win::HWND previousMain = nullptr;
    std::uint32_t previousGuiThread = 0;
};

TEST_F(MaskWindowTest, ModelessOnTheGuiThreadDisablesTheMainWindowUntilHidden) {
    QPointer<CTevMaskeWpfWindow> window = NewMaskWindow();
    auto* ok = AddButton(*window, 7, 2, QStringLiteral("Apply"));
    window->AddDialogItemsCompleted();
    EXPECT_TRUE(window->RunDialogInGuiThread());
    EXPECT_EQ(window->GetControllingThreadId(), win::GetCurrentThreadId());

    Display(*window);
    ASSERT_TRUE(window->isVisible()); // modeless: shown before the call returned
    EXPECT_FALSE(MainEnabled());
    EXPECT_EQ(CTevMaskeWpfWindow::VisibleWindowsCount(), 1);

    QTest::mouseClick(ok, Qt::LeftButton);
    KORWEN_TransferActionData record;
    EXPECT_EQ(window->WaitForNextActionKorWenDialog(&record), 1);
    EXPECT_EQ(record.Ablauf, 7);
    EXPECT_EQ(record.Bereich, 2);
    EXPECT_EQ(record.ControlType, int(KorWEN_TypeItem::Button));
    EXPECT_EQ(record.Text, L"Apply");
    EXPECT_GE(record.x, 0);

    window->DestroyTevMaske();
    EXPECT_TRUE(MainEnabled());
    EXPECT_TRUE(Deleted(window));
}

TEST_F(MaskWindowTest, ModalFromAWorkerThreadDeliversClicksAndEndsTheWaitWhenClosedWithoutCancel) {
    QPointer<CTevMaskeWpfWindow> window = NewMaskWindow();
    auto* button = AddButton(*window, 11, 1);
    std::atomic<bool> disabledWhileShown{false}, runsOnGui{true}, foundOnStack{false};
    std::atomic<int> first{-1}, second{-1};
    AnnounceShowing();
    KORWEN_TransferActionData last;
    last.Ablauf = 99; // stays as it is when the wait ends without a record

    ASSERT_TRUE(RunNativeThread([&] {
        window->AddDialogItemsCompleted(); // fixes this thread as the mask's own
        runsOnGui = window->RunDialogInGuiThread();
        const unsigned self = win::GetCurrentThreadId();
        std::shared_ptr<MaskActionQueue> queue = CTevMaskeWpfWindow::ActionQueueOfThread(self);
        foundOnStack = CWPFWindowHelper::instance().GetTopWindowOfThread(self) == window.data();
        if (!queue)
            return;
        window->ShowModalAddedMaskeAsync();
        bool shown = false;
        while (!shown)
            OnGui([&] { shown = window && window->isVisible(); });
        OnGui([&] {
            disabledWhileShown = !MainEnabled();
            QTest::mouseClick(button, Qt::LeftButton);
        });
        KORWEN_TransferActionData record;
        first = queue->WaitForNextAction(&record) == 1 ? record.Ablauf : -1;
        // The user closes the mask while this thread waits for the next action.
        OnGui([&] { QTimer::singleShot(20, window, [&] { QTest::keyClick(window, Qt::Key_Escape); }); });
        second = queue->WaitForNextAction(&last);
    }));

    EXPECT_FALSE(runsOnGui);
    EXPECT_TRUE(foundOnStack);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(last.Ablauf, 99);
    EXPECT_TRUE(MainEnabled());
    EXPECT_TRUE(Deleted(window));
}

TEST_F(MaskWindowTest, AThousandActionsFromTheGuiThreadReachAWaitingThreadInOrder) {
    constexpr int Count = 1000;
    QPointer<CTevMaskeWpfWindow> window = NewMaskWindow();
    auto* button = AddButton(*window, 3, 1);
    AnnounceShowing();
    window->Show();
    std::shared_ptr<MaskActionQueue> queue = window->ActionQueue();
    std::atomic<bool> waiting{false};
    std::vector<std::wstring> texts;

    win::HANDLE thread = StartNativeThread([&] {
        waiting = true;
        KORWEN_TransferActionData record;
        while (int(texts.size()) < Count && queue->WaitForNextAction(&record) == 1) {
            if (record.Ablauf == 3)
                texts.push_back(record.Text);
            record.Ablauf = 0;
        }
    });
    ASSERT_TRUE(WaitFor([&] { return waiting.load(); }));
    for (int i = 0; i < Count; ++i) {
        button->setText(QString::number(i));
        window->ClickEventEx(button, nullptr, int(KorWEN_ActionType::LeftButton));
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    EXPECT_TRUE(JoinNativeThread(thread));
    ASSERT_EQ(int(texts.size()), Count);
    for (int i = 0; i < Count; ++i)
        ASSERT_EQ(texts[std::size_t(i)], std::to_wstring(i)) << "at " << i;
    window->DestroyTevMaske();
}

TEST_F(MaskWindowTest, TheGuiThreadPumpsWhileItWaits) {
    QPointer<CTevMaskeWpfWindow> window = NewMaskWindow();
    auto* button = AddButton(*window, 4, 1);
    window->AddDialogItemsCompleted();
    Display(*window);
    QTimer::singleShot(30, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    KORWEN_TransferActionData record;
    EXPECT_EQ(window->WaitForNextActionKorWenDialog(&record), 1);
    EXPECT_EQ(record.Ablauf, 4);
    window->DestroyTevMaske();
}

// The manager's side: whether it destroys the window itself, and a show routine that may fail.
class ManagerHooks : public IMaskWindowHooks {
public:
    bool IsWindowDestroyRequested() override { return destroying; }
    bool ShowMaskWindow(CTevMaskeWpfWindow& window, HWND owner) override {
        return failShow ? false : IMaskWindowHooks::ShowMaskWindow(window, owner);
    }
    bool destroying = false;
    bool failShow = false;
};

TEST_F(MaskWindowTest, AFrameCloseOfAMaskWithCancelBecomesACancelClick) {
    ManagerHooks hooks;
    IMaskWindowHooks::Install(&hooks);
    QPointer<CTevMaskeWpfWindow> window = NewMaskWindow();
    AddButton(*window, CTevMaskeWpfWindow::CancelButtonAblauf, CTevMaskeWpfWindow::FrameButtonBereich);
    window->AddDialogItemsCompleted();
    Display(*window);

    window->Close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->IsClosing());
    EXPECT_EQ(win::WaitForSingleObject(window->GetThreadGetsIdleEvent(), 0), win::WAIT_OBJECT_0);
    KORWEN_TransferActionData record;
    window->WaitForNextActionKorWenDialog(&record);
    EXPECT_EQ(record.Ablauf, CTevMaskeWpfWindow::CancelButtonAblauf);
    EXPECT_EQ(record.Bereich, -1);

    hooks.destroying = true;
    window->DestroyTevMaske();
    EXPECT_TRUE(Deleted(window));
}

TEST_F(MaskWindowTest, ARecordIsDescribedBeforeItIsQueuedAndAFailedDescriptionWakesNobody) {
    struct DescribeHooks : IMaskWindowHooks {
        bool Describe(QObject*, QEvent*, KORWEN_TransferActionData& record) override {
            queuedWhileDescribing = queue->Count();
            record.IntValue = 5; // what the description adds
            return succeed;
        }
        std::shared_ptr<MaskActionQueue> queue;
        int queuedWhileDescribing = -1;
        bool succeed = false;
    } hooks;
    IMaskWindowHooks::Install(&hooks);
    CTevMaskeWpfWindow* window = NewMaskWindow();
    auto* button = AddButton(*window, 2, 1);
    hooks.queue = window->ActionQueue();

    window->ClickEventEx(button, nullptr, int(KorWEN_ActionType::LeftButton));
    EXPECT_EQ(hooks.queuedWhileDescribing, 0);
    EXPECT_EQ(hooks.queue->Count(), 1); // stays queued ...
    EXPECT_EQ(win::WaitForSingleObject(window->GetThreadGetsIdleEvent(), 0),
              win::WAIT_TIMEOUT); // ... unsignalled

    hooks.succeed = true;
    window->ClickEventEx(button, nullptr, int(KorWEN_ActionType::RightButton));
    EXPECT_EQ(win::WaitForSingleObject(window->GetThreadGetsIdleEvent(), 0), win::WAIT_OBJECT_0);
    KORWEN_TransferActionData record;
    window->WaitForNextActionKorWenDialog(&record);
    EXPECT_EQ(record.Action, int(KorWEN_ActionType::LeftButton)); // the older one first
    EXPECT_EQ(record.IntValue, 5);
    window->DestroyTevMaske();
}

TEST_F(MaskWindowTest, TheNativeCodesFocusRequestTakesTheLastUsableCandidate) {
    CTevMaskeWpfWindow* window = NewMaskWindow();
    auto* first = AddButton(*window, 9, 1);
    auto* second = AddButton(*window, 9, 1);
    auto* disabled = AddButton(*window, 9, 1);
    auto* bar = AddButton(*window, 103, CTevMaskeWpfWindow::FrameButtonBereich);
    disabled->setEnabled(false);
    for (QWidget* b : {static_cast<QWidget*>(first), static_cast<QWidget*>(second),
                       static_cast<QWidget*>(disabled), static_cast<QWidget*>(bar)})
        CTevMaskeWpfWindow::SetSettingsOfControl(ui::FrameworkElement::From(b), new ControlProperty);
    window->AddDialogItemsCompleted();
    Display(*window);

    EXPECT_EQ(window->SetFocusToControl(9, 1), 1);
    EXPECT_EQ(window->focusWidget(), second);
    EXPECT_EQ(window->SetFocusToControl(103, CTevMaskeWpfWindow::FrameButtonBereich), 0); // the bar's
    EXPECT_EQ(window->SetFocusToControl(10, 1), 0);
    EXPECT_NE(window->focusWidget(), bar);
    window->DestroyTevMaske();
}

TEST_F(MaskWindowTest, ClosingTheLowerOfTwoStackedMasksRemovesThatOne) {
    QPointer<CTevMaskeWpfWindow> lower = NewMaskWindow(5, 1);
    QPointer<CTevMaskeWpfWindow> upper = NewMaskWindow(5, 2);
    for (CTevMaskeWpfWindow* w : {lower.data(), upper.data()}) {
        w->AddDialogItemsCompleted();
        Display(*w);
    }
    EXPECT_EQ(CTevMaskeWpfWindow::VisibleWindowsCount(), 2);

    lower->Close();
    EXPECT_EQ(CWPFWindowHelper::instance().GetTopWindow(), upper.data());
    EXPECT_EQ(CWPFWindowHelper::instance().GetSpecificWindow(5, 1), nullptr);
    EXPECT_FALSE(MainEnabled()); // the upper one is still visible
    upper->Close();
    EXPECT_TRUE(MainEnabled());
    EXPECT_EQ(CWPFWindowHelper::instance().GetTopWindow(), nullptr);
}

TEST_F(MaskWindowTest, AClickReachesTheMaskHoldingTheButtonNotTheTopOne) {
    QPointer<CTevMaskeWpfWindow> lower = NewMaskWindow(5, 1);
    auto* lowerButton = AddButton(*lower, 7, 1, QStringLiteral("Lower"));
    QPointer<CTevMaskeWpfWindow> upper = NewMaskWindow(5, 2);
    auto* upperButton = AddButton(*upper, 8, 1, QStringLiteral("Upper"));
    for (CTevMaskeWpfWindow* w : {lower.data(), upper.data()}) {
        w->AddDialogItemsCompleted();
        Display(*w);
    }
    ASSERT_EQ(CWPFWindowHelper::instance().GetTopWindow(), upper.data());

    lowerButton->click();
    upperButton->click();
    EXPECT_EQ(lower->ActionQueue()->Count(), 1);
    EXPECT_EQ(upper->ActionQueue()->Count(), 1);
    KORWEN_TransferActionData record;
    EXPECT_EQ(lower->WaitForNextActionKorWenDialog(&record), 1);
    EXPECT_EQ(record.Ablauf, 7);
    EXPECT_EQ(upper->WaitForNextActionKorWenDialog(&record), 1);
    EXPECT_EQ(record.Ablauf, 8);
    upper->Close();
    lower->Close();
}

TEST_F(MaskWindowTest, TheParentIsDisabledWhileShownAndEnabledAgainAfterAFailedShow) {
    ManagerHooks hooks;
    IMaskWindowHooks::Install(&hooks);
    win::HWND parent =
        win::CreateNativeWindow(QStringLiteral("Parent"), QStringLiteral("parent"), nullptr, {});
    KorvaneProcessState::SetParentOfMaskWindow(parent);

    CTevMaskeWpfWindow* window = NewMaskWindow();
    window->AddDialogItemsCompleted();
    Display(*window);
    EXPECT_FALSE(win::IsWindowEnabled(parent));
    window->Close();
    EXPECT_TRUE(win::IsWindowEnabled(parent));

    hooks.failShow = true;
    QPointer<CTevMaskeWpfWindow> failing = NewMaskWindow();
    failing->AddDialogItemsCompleted();
    failing->ShowModalAddedMaskeAsync(); // the show routine fails: nothing shows
    EXPECT_FALSE(failing->isVisible());
    EXPECT_TRUE(win::IsWindowEnabled(parent));
    EXPECT_TRUE(MainEnabled());
    failing->DestroyTevMaske();
    win::DestroyWindow(parent);
}

TEST_F(MaskWindowTest, TheSpecialButtonRecordIsResetWhenADynamicMaskCloses) {
    int result = 7;
    IMaskWindowHooks::Current().SonderButtonInfo() = {&result, 1, 40};
    CTevMaskeWpfWindow* window = NewMaskWindow(-1, -1);
    window->Close(); // no toggle button came: the address must not reach the next mask
    EXPECT_EQ(IMaskWindowHooks::Current().SonderButtonInfo().result, nullptr);
    EXPECT_EQ(result, 7);

    IMaskWindowHooks::Current().SonderButtonInfo() = {&result, 1, 40};
    window = NewMaskWindow(-1, -1);
    QPushButton toggle;
    toggle.setCheckable(true);
    toggle.setChecked(true);
    window->SetOldDialogSonderButton(&toggle);
    window->Close();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(IMaskWindowHooks::Current().SonderButtonInfo().icon, 0);
}

} // namespace
} // namespace KorvaneWpfControls
