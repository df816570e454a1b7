/*
 * Holds application-wide switches as separate atomics, so each can be read and written from
 * different threads, though two of them are not kept in step. It also sends WM_COPYDATA messages
 * to a target window that can be exchanged.
 */
#include "include/tevkor/view_settings.h"
#include "platform/win/messages.h"

#include <atomic>

namespace {

// Starts as true, unlike the other switches.
std::atomic<bool> g_initialized{true};
std::atomic<bool> g_closing{false};
std::atomic<bool> g_unifiedNavigation{false};
std::atomic<bool> g_planPlotPreview{false};
std::atomic<int> g_planPlotDrawMode{0};
std::atomic<bool> g_contextHelp{false};
std::atomic<win::HWND> g_copyDataTarget{nullptr};

} // namespace

bool IsKORVANEInitialized() {
    return g_initialized.load();
}

void SetKORVANEInitialized(bool initialized) {
    g_initialized.store(initialized);
}

bool IsAppCloseing() {
    return g_closing.load();
}

void SetAppCloseing(bool closing) {
    g_closing.store(closing);
}

bool GetUnifiedNavigationEnabled() {
    return g_unifiedNavigation.load();
}

void SetUnifiedNavigationEnabled(bool enabled) {
    g_unifiedNavigation.store(enabled);
}

bool GetPlanPlotPreviewMode() {
    return g_planPlotPreview.load();
}

void SetPlanPlotPreviewMode(bool on) {
    g_planPlotPreview.store(on);
}

int GetPlanplotWYSIWYGDrawMode() {
    return g_planPlotDrawMode.load();
}

void SetPlanplotWYSIWYGDrawMode(int mode) {
    g_planPlotDrawMode.store(mode);
}

bool IsMainFrameInContextHelpMode() {
    return g_contextHelp.load();
}

void SetMainFrameInContextHelpMode(bool on) {
    g_contextHelp.store(on);
}

win::LRESULT CCopyDataService::SendMessage(win::ULONG_PTR dwData, win::DWORD cbData, void* data) {
    // Loaded once, so the null test and the send use the same handle even if SetTarget runs in
    // between.
    const win::HWND target = g_copyDataTarget.load();
    if (!target)
        return 0;
    win::COPYDATASTRUCT record;
    record.dwData = dwData;
    record.cbData = cbData;
    record.lpData = data;
    // SendMessageW returns only after the target has handled the message, so the record can live
    // on the stack.
    return win::SendMessageW(target, win::WM_COPYDATA, 0, reinterpret_cast<win::LPARAM>(&record));
}

// Returns the former target so that it can be restored; null turns sending off.
win::HWND CCopyDataService::SetTarget(win::HWND target) {
    return g_copyDataTarget.exchange(target);
}
