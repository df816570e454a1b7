/*
 * Holds process-wide state in independent atomics, so reads and writes need no lock, but two
 * values read one after the other are not a consistent pair.
 */
#include "engine/startup/korvane_process_state.h"

#include <atomic>

namespace {
std::atomic<HWND> g_mainWindow{nullptr};         // KorvaneMainWindow
std::atomic<std::uint32_t> g_mainGuiThreadId{0}; // KorvaneMainGuiThreadId
std::atomic<bool> g_maskForApplicationTest{false};
std::atomic<void*> g_parentOfMaskWindow{nullptr};
} // namespace

HWND KorvaneProcessState::MainWindow() {
    return g_mainWindow.load();
}

std::uint32_t KorvaneProcessState::MainGuiThreadId() {
    return g_mainGuiThreadId.load();
}

// The window is stored first, so for a moment at start-up a reader can see it while the thread id
// is still 0; IsKorvaneRunning tests both and does not count that as started.
void KorvaneProcessState::SetMainWindow(HWND mainWindow, std::uint32_t guiThreadId) {
    g_mainWindow.store(mainWindow);
    g_mainGuiThreadId.store(guiThreadId);
}

bool KorvaneProcessState::IsMaskForApplicationTestOn() {
    return g_maskForApplicationTest.load();
}

void KorvaneProcessState::SwitchOnMaskForApplicationTest() {
    g_maskForApplicationTest.store(true);
}

bool KorvaneProcessState::IsKorvaneRunning() {
    if (MainGuiThreadId() != 0 && MainWindow() != nullptr)
        return true;
    return IsMaskForApplicationTestOn();
}

void* KorvaneProcessState::ParentOfMaskWindow() {
    return g_parentOfMaskWindow.load();
}

// Just the pointer is kept; the window is neither owned nor checked here.
void KorvaneProcessState::SetParentOfMaskWindow(void* window) {
    g_parentOfMaskWindow.store(window);
}
