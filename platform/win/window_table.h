#pragma once

// Internal to platform/win: the table behind window handles.

#include "platform/win/types.h"
#include "platform/win/window_handles.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace win::detail {

class ThreadState;

// What one handle stands for. Everything except `widget` is guarded by KernelLock(); `widget` is touched on
// the GUI thread only.
struct WindowRecord {
    HWND owner = nullptr;
    bool enabled = true;
    bool visible = false;
    QRect rect; // device-independent pixels, screen coordinates
    QString className;
    QString title;
    ThreadState* thread = nullptr;
    std::shared_ptr<const WindowProc> proc; // shared so that a send copies no function
    QPointer<QWidget> widget;
};

// Handles are never reused: the counter only grows, so a stale handle can never reach a newer window.
class WindowTable {
public:
    static WindowTable& Instance();

    // Adds a record and returns its new handle. Lock held.
    HWND Add(WindowRecord record);
    // The live record of a handle, or null. Lock held.
    WindowRecord* Find(HWND hwnd);
    // Removes the record; the caller has released its senders. Lock held.
    void Remove(HWND hwnd);
    // Removes every window of a thread that ends, releasing the senders queued for them. Lock held.
    void RemoveWindowsOf(ThreadState& thread);
    // The windows of `thread` that `owner` owns. Lock held.
    std::vector<HWND> OwnedBy(HWND owner, const ThreadState& thread) const;
    // Retires a handle: senders queued for it are released and the record goes. Lock held.
    void Retire(HWND hwnd);

private:
    std::unordered_map<ULONG_PTR, WindowRecord> m_windows;
    ULONG_PTR m_next = 0;
};

} // namespace win::detail
