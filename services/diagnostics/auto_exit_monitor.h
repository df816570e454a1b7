#pragma once

#include <mutex>

namespace WpfGuiHelpers {

// A scope lock on a monitor: entered on construction, exited on destruction. Monitors are re-entrant.
class AutoExitMonitor {
public:
    explicit AutoExitMonitor(std::recursive_mutex& monitor) : m_monitor(monitor) { m_monitor.lock(); }
    ~AutoExitMonitor() { m_monitor.unlock(); }
    AutoExitMonitor(const AutoExitMonitor&) = delete;
    AutoExitMonitor& operator=(const AutoExitMonitor&) = delete;

private:
    std::recursive_mutex& m_monitor;
};

} // namespace WpfGuiHelpers
