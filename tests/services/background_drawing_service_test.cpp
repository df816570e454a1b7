// The background drawing service: one worker, one shared surface, requests of one client coalesced, and
// the faults it must not have: a client used while it is destroyed, a worker that dies on a client's
// exception, and a worker that keeps the application from ending.
#include "services/drawing/background_drawing_service.h"
#include "services/drawing/i_background_drawing_service_client.h"
#include "tests/fixture/test_fixture.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace {

using formloom::test::WaitFor;
using WpfGuiHelpers::BackgroundDrawingService;
using WpfGuiHelpers::IBackgroundDrawingServiceClient;

// Keeps the worker inside one drawing until opened, so that later requests wait in the queue.
class Gate {
public:
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

// Records what it was asked to draw and whether its delivery ran.
class Client : public IBackgroundDrawingServiceClient {
public:
    ~Client() override {
        destroyedOnGui = QThread::currentThread() == QCoreApplication::instance()->thread();
    }
    std::function<void(win::HDC)> DoBackgroundDrawing(win::HDC dc, int width, int height) override {
        {
            std::lock_guard lock(mutex);
            sizes.emplace_back(width, height);
            drawnInto = dc != nullptr;
        }
        started = true;
        if (gate)
            gate->Wait();
        if (throws)
            throw std::runtime_error("drawing failed");
        return [this, counter = deliveries](win::HDC) {
            ++delivered;
            ++*counter;
        };
    }
    std::vector<std::pair<int, int>> Sizes() {
        std::lock_guard lock(mutex);
        return sizes;
    }

    std::mutex mutex;
    std::vector<std::pair<int, int>> sizes;
    std::atomic<bool> started{false};
    std::atomic<bool> drawnInto{false};
    std::atomic<int> delivered{0};
    // Counts deliveries beyond the client's life.
    std::shared_ptr<std::atomic<int>> deliveries = std::make_shared<std::atomic<int>>(0);
    Gate* gate = nullptr;
    bool throws = false;
    inline static std::atomic<bool> destroyedOnGui{false};
};

class BackgroundDrawingServiceTest : public formloom::test::FormloomTest {
protected:
    // Occupies the worker until the returned gate opens.
    std::shared_ptr<Client> BlockWorker(Gate& gate) {
        auto blocker = std::make_shared<Client>();
        blocker->gate = &gate;
        BackgroundDrawingService::AddDrawingRequest(blocker, 4, 4);
        EXPECT_TRUE(WaitFor([&] { return blocker->started.load(); }));
        return blocker;
    }
};

TEST_F(BackgroundDrawingServiceTest, TheSurfaceGrowsOnlyWhenARequestExceedsIt) {
    struct Case {
        QSize current, requested;
        std::optional<QSize> grown;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, QSize(10, 10)},   // the first request makes the surface
        {{40, 30}, {20, 10}, std::nullopt},  // smaller: reused
        {{40, 30}, {40, 30}, std::nullopt},  // equal: reused
        {{40, 30}, {50, 10}, QSize(50, 10)}, // wider but lower: the new, lower height
        {{40, 30}, {10, 31}, QSize(10, 31)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackgroundDrawingService::GrownSurfaceSize(c.current, c.requested), c.grown)
            << c.requested.width() << "x" << c.requested.height();
}

TEST_F(BackgroundDrawingServiceTest, RequestsOfOneClientWaitingTogetherAreDrawnOnceAtTheLatestSize) {
    Gate gate;
    const auto blocker = BlockWorker(gate);
    auto client = std::make_shared<Client>();
    BackgroundDrawingService::AddDrawingRequest(client, 10, 10);
    BackgroundDrawingService::AddDrawingRequest(client, 30, 20);
    EXPECT_EQ(BackgroundDrawingService::QueuedRequests(), 1);
    gate.Open();
    ASSERT_TRUE(WaitFor([&] { return client->delivered.load() == 1; }));
    EXPECT_EQ(client->Sizes(), (std::vector<std::pair<int, int>>{{30, 20}}));
    EXPECT_TRUE(client->drawnInto);
    const QSize surface = BackgroundDrawingService::SurfaceSize();
    EXPECT_GE(surface.width(), 30);
    EXPECT_GE(surface.height(), 20);
}

TEST_F(BackgroundDrawingServiceTest, ARemovedRequestIsNotDrawnAndRemovingNoneChangesNothing) {
    Gate gate;
    const auto blocker = BlockWorker(gate);
    auto removed = std::make_shared<Client>();
    auto kept = std::make_shared<Client>();
    BackgroundDrawingService::AddDrawingRequest(removed, 8, 8);
    BackgroundDrawingService::AddDrawingRequest(kept, 8, 8);
    BackgroundDrawingService::RemoveDrawingRequest(removed.get());
    BackgroundDrawingService::RemoveDrawingRequest(removed.get()); // not queued any more: nothing
    EXPECT_EQ(BackgroundDrawingService::QueuedRequests(), 1);
    gate.Open();
    ASSERT_TRUE(WaitFor([&] { return kept->delivered.load() == 1; }));
    EXPECT_TRUE(removed->Sizes().empty());
}

TEST_F(BackgroundDrawingServiceTest, AClientThatThrowsDoesNotStopTheWorker) {
    auto failing = std::make_shared<Client>();
    failing->throws = true;
    auto next = std::make_shared<Client>();
    BackgroundDrawingService::AddDrawingRequest(failing, 6, 6);
    BackgroundDrawingService::AddDrawingRequest(next, 6, 6);
    ASSERT_TRUE(WaitFor([&] { return next->delivered.load() == 1; }));
    EXPECT_EQ(failing->delivered, 0);
}

TEST_F(BackgroundDrawingServiceTest, AClientLetGoWhileItDrawsLivesOnGetsNoResultAndEndsOnTheGuiThread) {
    Gate gate;
    auto client = std::make_shared<Client>();
    client->gate = &gate;
    const std::shared_ptr<std::atomic<int>> deliveries = client->deliveries;
    BackgroundDrawingService::AddDrawingRequest(client, 5, 5);
    ASSERT_TRUE(WaitFor([&] { return client->started.load(); }));
    std::weak_ptr<Client> watch = client;
    Client::destroyedOnGui = false;
    client.reset(); // its owner goes while the worker draws for it
    EXPECT_FALSE(watch.expired()) << "the worker keeps the client it draws for";
    gate.Open();
    ASSERT_TRUE(WaitFor([&] { return watch.expired(); }));
    EXPECT_TRUE(Client::destroyedOnGui);
    EXPECT_EQ(*deliveries, 0) << "a result for a client nobody holds is dropped";
}

TEST_F(BackgroundDrawingServiceTest, AClientGoneBeforeItsTurnIsSkipped) {
    Gate gate;
    const auto blocker = BlockWorker(gate);
    auto gone = std::make_shared<Client>();
    auto after = std::make_shared<Client>();
    BackgroundDrawingService::AddDrawingRequest(gone, 7, 7);
    BackgroundDrawingService::AddDrawingRequest(after, 7, 7);
    gone.reset();
    gate.Open();
    EXPECT_TRUE(WaitFor([&] { return after->delivered.load() == 1; }));
}

TEST_F(BackgroundDrawingServiceTest, ShuttingDownWhileTheWorkerWaitsForTheGuiThreadReturns) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Gate gate;
            auto busy = std::make_shared<Client>();
            busy->gate = &gate;
            BackgroundDrawingService::AddDrawingRequest(busy, 3, 3);
            while (!busy->started)
                QThread::msleep(1);
            gate.Open();
            // The worker now waits for a delivery this thread never runs; the stop must release it.
            QThread::msleep(20);
            BackgroundDrawingService::Shutdown();
            BackgroundDrawingService::Shutdown();
            BackgroundDrawingService::AddDrawingRequest(busy, 3, 3); // ignored after the stop
            std::_Exit(BackgroundDrawingService::QueuedRequests() == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
