// A call from a worker thread to the GUI thread and back: the framework's channel (an event of the dialog
// manager through the host main window) against QMetaObject::invokeMethod with a blocking queued
// connection. Ends with "call <ours µs> <peer µs> <ratio>" for back-to-back calls and "call_isolated ..."
// for single calls after a pause.

#include "bench/bench_framework.h"
#include "engine/manager/c_wpf_dialogs_manager.h"

#include <QApplication>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

namespace {

constexpr int kCallsPerRound = 5000;
constexpr int kRounds = 7;
// Isolated calls: one call, then a pause long enough for the GUI thread to fall asleep again.
constexpr int kIsolatedCalls = 400;
constexpr auto kIsolatedPause = std::chrono::microseconds(300);

// Allocations made by the measuring thread while counting is on.
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

using Clock = std::chrono::steady_clock;

// Median time of one call in microseconds.
template <class F> double MedianMicroseconds(F call) {
    std::vector<double> rounds;
    for (int r = 0; r < kRounds; ++r) {
        const auto start = Clock::now();
        for (int i = 0; i < kCallsPerRound; ++i)
            call(i);
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        rounds.push_back(spent.count() / kCallsPerRound);
    }
    std::sort(rounds.begin(), rounds.end());
    return rounds[rounds.size() / 2];
}

// Median time of one call made after a pause, in microseconds.
template <class F> double IsolatedMicroseconds(F call) {
    std::vector<double> times;
    for (int i = 0; i < kIsolatedCalls; ++i) {
        std::this_thread::sleep_for(kIsolatedPause);
        const auto start = Clock::now();
        call(i);
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        times.push_back(spent.count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

void* operator new(std::size_t size) {
    if (t_counting)
        ++t_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    bench::StartFramework();
    CWPFDialogsManager::InstallEventHandler<eGetItemValue>(
        [](CWPFDialogsManager&, const ChannelPayload<5>& p) { boost::get<3>(p) = boost::get<0>(p) + 0.5; });
    CWPFDialogsManager* manager = CWPFDialogsManager::instance();
    QObject guiObject;

    double ours = 0, peer = 0, oursIsolated = 0, peerIsolated = 0;
    long oursAllocations = 0;
    std::atomic<double> sink{0};
    std::thread worker([&] {
        // Warm both paths once.
        sink = manager->GetItemValueKorWenDialog(1, 0, 0);
        QMetaObject::invokeMethod(
            &guiObject, [] {}, Qt::BlockingQueuedConnection);

        t_counting = true;
        ours = MedianMicroseconds([&](int i) { sink = manager->GetItemValueKorWenDialog(i, 0, 0); });
        t_counting = false;
        oursAllocations = t_allocations;
        peer = MedianMicroseconds([&](int i) {
            double result = 0;
            QMetaObject::invokeMethod(
                &guiObject, [&result, i] { result = i + 0.5; }, Qt::BlockingQueuedConnection);
            sink = result;
        });
        oursIsolated =
            IsolatedMicroseconds([&](int i) { sink = manager->GetItemValueKorWenDialog(i, 0, 0); });
        peerIsolated = IsolatedMicroseconds([&](int i) {
            double result = 0;
            QMetaObject::invokeMethod(
                &guiObject, [&result, i] { result = i + 0.5; }, Qt::BlockingQueuedConnection);
            sink = result;
        });
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    worker.join();

    std::printf("calls per round %d, rounds %d; allocations on the sending thread: %ld over %d calls\n",
                kCallsPerRound, kRounds, oursAllocations, kCallsPerRound * kRounds);
    // Back-to-back calls (a worker asking item after item), then single calls after a pause.
    std::printf("call %.2f %.2f %.2f\n", ours, peer, ours / peer);
    std::printf("call_isolated %.2f %.2f %.2f\n", oursIsolated, peerIsolated, oursIsolated / peerIsolated);
    return 0;
}
