// The progress notifier over the host's progress bar, used as a long operation uses it: from a worker
// thread while the GUI thread shows the bar and the user may cancel it.

#include "interop/progress/progress_notifier_wrapper.h"
#include "tests/fixture/test_fixture.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

using namespace formloom::test;

QWidget* ProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("progressBarWindow"))
            return w;
    return nullptr;
}

class ProgressNotifierTest : public FormloomTest {};

TEST_F(ProgressNotifierTest, StepsFromAWorkerUntilTheUserCancels) {
    ExpectWarning(QStringLiteral("does not support (raise|propagateSizeHints)"));
    ProgressNotifierWrapper wrapper(QStringLiteral("Import"), nullptr);
    std::atomic<int> stepsDone{0};
    std::atomic<bool> cancelSeen{false};
    std::atomic<bool> cancelledBeforeFirstStep{true};
    std::atomic<bool> go{false};
    std::thread worker([&] {
        wrapper.Begin(10, 0);
        cancelledBeforeFirstStep = wrapper.IsCanceled();
        for (int i = 0; i < 10 && !wrapper.IsCanceled(); ++i) {
            wrapper.Step(QStringLiteral("Wall %1").arg(i + 1));
            ++stepsDone;
            // One step at a time while the user looks.
            while (!go.exchange(false) && !wrapper.IsCanceled() && stepsDone < 10)
                std::this_thread::yield();
        }
        cancelSeen = wrapper.IsCanceled();
    });
    ASSERT_TRUE(WaitFor([&] { return stepsDone >= 1; }));
    go = true;
    ASSERT_TRUE(WaitFor([&] {
        QWidget* w = ProgressWindow();
        return w && w->isVisible() && w->findChild<QProgressBar*>()->value() >= 1;
    }));
    QWidget* window = ProgressWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Import"));
    EXPECT_FALSE(wrapper.IsCanceled());
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    go = true;
    ASSERT_TRUE(WaitFor([&] { return cancelSeen.load(); }));
    worker.join();
    EXPECT_FALSE(cancelledBeforeFirstStep);
    EXPECT_LT(stepsDone, 10);
    EXPECT_TRUE(wrapper.IsCanceled());

    // Released once; the second release and later steps do nothing.
    wrapper.Dispose();
    ASSERT_TRUE(WaitFor([] { return !ProgressWindow(); }));
    wrapper.Dispose();
    wrapper.Step(QStringLiteral("after"));
    EXPECT_TRUE(wrapper.IsCanceled());
}

TEST_F(ProgressNotifierTest, AnAcceptedStepIsNoCancel) {
    ExpectWarning(QStringLiteral("does not support (raise|propagateSizeHints)"));
    auto wrapper = std::make_unique<ProgressNotifierWrapper>(QStringLiteral("Export"), nullptr);
    wrapper->Begin(2, 100);
    wrapper->Step(QStringLiteral("one"));
    EXPECT_FALSE(wrapper->IsCanceled());
    ASSERT_TRUE(ProgressWindow());
    // Without Dispose the owner's end releases the bar.
    wrapper.reset();
    EXPECT_FALSE(ProgressWindow());
}

} // namespace
