#pragma once

#include "engine/startup/korvane_process_state.h"

// Lets forwarders see a running host for its lifetime: a stand-in main window on this thread.
class ScopedKorvaneRunning {
public:
    ScopedKorvaneRunning()
        : m_window(KorvaneProcessState::MainWindow()), m_thread(KorvaneProcessState::MainGuiThreadId()) {
        KorvaneProcessState::SetMainWindow(reinterpret_cast<HWND>(StandInWindow), StandInThread);
    }
    ~ScopedKorvaneRunning() { KorvaneProcessState::SetMainWindow(m_window, m_thread); }
    ScopedKorvaneRunning(const ScopedKorvaneRunning&) = delete;
    ScopedKorvaneRunning& operator=(const ScopedKorvaneRunning&) = delete;

private:
    static constexpr quintptr StandInWindow = 0x7001;
    static constexpr std::uint32_t StandInThread = 1;
    HWND m_window;
    std::uint32_t m_thread;
};

// Makes sure the host does not look running for its lifetime (the application-test switch cannot be
// undone, so tests that need a stopped host check Stopped()).
class ScopedKorvaneStopped {
public:
    ScopedKorvaneStopped()
        : m_window(KorvaneProcessState::MainWindow()), m_thread(KorvaneProcessState::MainGuiThreadId()) {
        KorvaneProcessState::SetMainWindow(nullptr, 0);
    }
    ~ScopedKorvaneStopped() { KorvaneProcessState::SetMainWindow(m_window, m_thread); }
    ScopedKorvaneStopped(const ScopedKorvaneStopped&) = delete;
    ScopedKorvaneStopped& operator=(const ScopedKorvaneStopped&) = delete;
    bool Stopped() const { return !KorvaneProcessState::IsKorvaneRunning(); }

private:
    HWND m_window;
    std::uint32_t m_thread;
};
