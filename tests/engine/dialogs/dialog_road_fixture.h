#pragma once

#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/gui_dispatch.h"
#include "include/tevkor/gui_send_registry.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QVariant>

#include <atomic>
#include <functional>
#include <thread>
#include <utility>

namespace dialog_road {

// The host's side for these tests: the framework started once for the process with a host main window
// whose procedure runs the GUI-thread tasks, and the GUI dispatcher attached to this thread.
inline HWND MainWindow() {
    return formloom::test::StartedFramework();
}

// A native caller on its own thread; the GUI thread pumps while it waits for it.
class Worker {
public:
    explicit Worker(std::function<void()> work)
        : m_thread([this, work = std::move(work)] {
              work();
              m_done = true;
          }) {}
    ~Worker() { Finish(); }
    bool IsDone() const { return m_done; }
    // Pumps until the work is done; false when it took too long.
    bool Finish() {
        const bool done = formloom::test::WaitFor([this] { return m_done.load(); }, 15000);
        if (m_thread.joinable() && done)
            m_thread.join();
        return done;
    }

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

class DialogRoadTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        MainWindow();
    }
};

} // namespace dialog_road
