#include "platform/win/window_table.h"

#include "platform/win/thread_state.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace win::detail {

namespace {
// Handles start well above zero and step by four, like real handles, so that small integers and null
// never look like a window.
constexpr ULONG_PTR FirstHandle = 0x10000;
constexpr ULONG_PTR HandleStep = 4;
} // namespace

WindowTable& WindowTable::Instance() {
    static auto* table = new WindowTable; // outlives thread-local clean-up at exit
    return *table;
}

HWND WindowTable::Add(WindowRecord record) {
    const ULONG_PTR id = FirstHandle + HandleStep * m_next++;
    m_windows.emplace(id, std::move(record));
    return reinterpret_cast<HWND>(id);
}

WindowRecord* WindowTable::Find(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    const auto it = m_windows.find(reinterpret_cast<ULONG_PTR>(hwnd));
    return it == m_windows.end() ? nullptr : &it->second;
}

void WindowTable::Remove(HWND hwnd) {
    m_windows.erase(reinterpret_cast<ULONG_PTR>(hwnd));
}

std::vector<HWND> WindowTable::OwnedBy(HWND owner, const ThreadState& thread) const {
    std::vector<HWND> owned;
    if (!owner)
        return owned;
    for (const auto& [id, record] : m_windows)
        if (record.owner == owner && record.thread == &thread)
            owned.push_back(reinterpret_cast<HWND>(id));
    // Newest first, so a dialog goes before the one it was opened from.
    std::sort(owned.begin(), owned.end(), std::greater<>());
    return owned;
}

void WindowTable::Retire(HWND hwnd) {
    if (WindowRecord* record = Find(hwnd)) {
        if (record->thread)
            record->thread->DropMessagesFor(hwnd);
        Remove(hwnd);
    }
}

void WindowTable::RemoveWindowsOf(ThreadState& thread) {
    std::vector<ULONG_PTR> gone;
    for (const auto& [id, record] : m_windows) {
        if (record.thread == &thread)
            gone.push_back(id);
    }
    for (ULONG_PTR id : gone)
        m_windows.erase(id);
}

} // namespace win::detail
