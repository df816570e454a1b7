/*
 * Checks how calls reach the thread that owns a dispatcher, and what happens to them when they
 * throw, wait or cannot run. The test thread is usually the owner, so its event loop has to turn
 * before queued work or a call from a worker can run; WaitFor does that. Invoke blocks its caller
 * and hands exceptions back, while BeginInvoke only queues and reports failures through an event
 * or a warning.
 */
#include "platform/runtime/exceptions.h"
#include "platform/ui/dispatcher.h"
#include "tests/fixture/test_fixture.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {

using formloom::test::FormloomTest;
using formloom::test::WaitFor;
using ui::Dispatcher;
using ui::DispatcherPriority;

class DispatcherTest : public FormloomTest {};

TEST_F(DispatcherTest, InvokeFromAWorkerRunsOnTheOwnerAndCarriesExceptionsBack) {
    Dispatcher& gui = Dispatcher::CurrentDispatcher();
    EXPECT_TRUE(gui.CheckAccess());
    EXPECT_EQ(Dispatcher::FromThread(QThread::currentThread()), &gui);
    QThread* ranOn = nullptr;
    // Atomic because the test thread polls it while the worker runs. The plain variables are read
    // only after worker->wait(), which orders the worker's writes before those reads.
    std::atomic<bool> done{false};
    bool workerSawNoAccess = false;
    QString caught;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        workerSawNoAccess = !gui.CheckAccess();
        gui.Invoke([&] { ranOn = QThread::currentThread(); });
        try {
            gui.Invoke([] { throw runtime::ArgumentException(QStringLiteral("bad value")); },
                       DispatcherPriority::Normal);
        } catch (const runtime::ArgumentException& e) {
            caught = e.Message();
        }
        done = true;
    }));
    worker->start();
    // Must come before worker->wait(). Each Invoke in the worker blocks until this thread
    // processes it, so waiting for the thread first would leave both sides stuck.
    ASSERT_TRUE(WaitFor([&] { return done.load(); }));
    worker->wait();
    EXPECT_TRUE(workerSawNoAccess);
    EXPECT_EQ(ranOn, QThread::currentThread());
    EXPECT_EQ(caught, QStringLiteral("bad value"));
    // On its own thread Invoke runs at once.
    int now = 0;
    // Even a low priority is not queued here: the result is there without the event loop turning.
    gui.Invoke([&] { now = 1; }, DispatcherPriority::Background);
    EXPECT_EQ(now, 1);
}

TEST_F(DispatcherTest, QueuedCallsRunByPriorityAndIdleOnesLast) {
    Dispatcher& gui = Dispatcher::CurrentDispatcher();
    std::vector<QString> order;
    // Only the pointer to the name is copied, which is enough because the callers pass string
    // literals. The list itself is captured by reference and must outlive the queue.
    auto add = [&](const char* name, DispatcherPriority p) {
        gui.BeginInvoke([&order, name] { order.push_back(QString::fromLatin1(name)); }, p);
    };
    add("idle", DispatcherPriority::ApplicationIdle);
    add("background", DispatcherPriority::Background);
    add("normal-1", DispatcherPriority::Normal);
    add("system-idle", DispatcherPriority::SystemIdle);
    add("loaded", DispatcherPriority::Loaded);
    add("send", DispatcherPriority::Send);
    add("normal-2", DispatcherPriority::Normal);
    // Queuing alone runs nothing, not even the Send entry, so the order is decided when the queue
    // is worked off.
    EXPECT_TRUE(order.empty());
    ASSERT_TRUE(WaitFor([&] { return order.size() == 7; }));
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("send"), QStringLiteral("normal-1"),
                                           QStringLiteral("normal-2"), QStringLiteral("loaded"),
                                           QStringLiteral("background"), QStringLiteral("idle"),
                                           QStringLiteral("system-idle")}));
}

TEST_F(DispatcherTest, AQueuedCallThatThrowsIsReportedAndTheQueueGoesOn) {
    Dispatcher& gui = Dispatcher::CurrentDispatcher();
    int reported = 0;
    const auto token = gui.UnhandledException.Subscribe([&](const std::exception_ptr&) { ++reported; });
    bool after = false;
    // Both calls use the same priority and so run in the order queued. By the time the second sets
    // the flag, the first has thrown and been reported.
    gui.BeginInvoke([] { throw std::runtime_error("boom"); });
    gui.BeginInvoke([&] { after = true; });
    ASSERT_TRUE(WaitFor([&] { return after; }));
    EXPECT_EQ(reported, 1);
    gui.UnhandledException.Unsubscribe(token);
    // With no subscriber left the failure turns into a logged warning, which the fixture must be
    // told about beforehand.
    ExpectWarning(QStringLiteral("queued dispatcher call failed: boom"));
    gui.BeginInvoke([] { throw std::runtime_error("boom"); });
    gui.BeginInvoke([&] { after = false; });
    ASSERT_TRUE(WaitFor([&] { return !after; }));
}

TEST_F(DispatcherTest, AWaitingCallerIsReleasedWhenTheTargetThreadEnds) {
    std::atomic<Dispatcher*> target{nullptr};
    std::atomic<bool> stop{false};
    std::unique_ptr<QThread> owner(QThread::create([&] {
        // Has to be called on the owner's own thread, since CurrentDispatcher answers for the
        // calling thread.
        target = &Dispatcher::CurrentDispatcher();
        while (!stop)
            QThread::msleep(1); // never pumps: queued calls wait until the thread ends
    }));
    owner->start();
    ASSERT_TRUE(WaitFor([&] { return target.load() != nullptr; }));
    std::atomic<bool> released{false};
    std::unique_ptr<QThread> caller(QThread::create([&] {
        try {
            target.load()->Invoke([] {});
        } catch (const runtime::InvalidOperationException&) {
            released = true;
        }
    }));
    caller->start();
    // Gives the caller time to get into Invoke while the owner is still alive. The call can then
    // end only through the owner's exit, which surfaces as InvalidOperationException.
    QThread::msleep(20);
    stop = true;
    owner->wait();
    caller->wait();
    EXPECT_TRUE(released);
}

TEST_F(DispatcherTest, DisabledProcessingRefusesNestedFramesAndHoldsQueuedCalls) {
    ui::Dispatcher& dispatcher = ui::Dispatcher::CurrentDispatcher();
    ui::DispatcherFrame done;
    // A frame that is already finished makes PushFrame return at once. The refusal below can
    // therefore only come from the disabled processing, not from the frame.
    done.Continue = false;
    EXPECT_NO_THROW(dispatcher.PushFrame(done));
    int ran = 0;
    {
        ui::DispatcherProcessingDisabled disabled = dispatcher.DisableProcessing();
        EXPECT_TRUE(dispatcher.IsProcessingDisabled());
        EXPECT_THROW(dispatcher.PushFrame(done), runtime::InvalidOperationException);
        dispatcher.BeginInvoke([&] { ++ran; });
        // The call is held back, not dropped: it runs after the guard object leaves its scope.
        QCoreApplication::processEvents();
        EXPECT_EQ(ran, 0);
    }
    EXPECT_FALSE(dispatcher.IsProcessingDisabled());
    EXPECT_TRUE(formloom::test::WaitFor([&] { return ran == 1; }));
    ui::DispatcherFrame frame;
    // Queued before the frame is entered because PushFrame does not return until Continue is
    // false, so the nested loop itself has to run this call.
    dispatcher.BeginInvoke([&] { frame.Continue = false; });
    dispatcher.PushFrame(frame);
    EXPECT_FALSE(frame.Continue);
}

} // namespace
