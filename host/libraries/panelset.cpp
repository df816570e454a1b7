/*
 * Keeps window handles by number in a map that is read and changed only under one mutex.
 */
#include "include/tevkor/panelset.h"

#include <map>
#include <mutex>

namespace panelset {

namespace {

std::mutex g_lock;

std::map<int, HWND>& Windows() {
    static std::map<int, HWND> windows;
    return windows;
}

} // namespace

HWND GetWindowHandle(int number) {
    std::lock_guard guard(g_lock);
    const auto it = Windows().find(number);
    return it == Windows().end() ? nullptr : it->second;
}

void SetWindowHandle(int number, HWND window) {
    std::lock_guard guard(g_lock);
    // A null window removes the entry, so a cleared number reads like one never set.
    if (window)
        Windows()[number] = window;
    else
        Windows().erase(number);
}

} // namespace panelset
