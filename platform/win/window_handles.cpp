/*
 * Offers Windows-style window calls over a locked table of records and, where a record stands for
 * a widget, over Qt itself. Calls that show, place or query a window try LiveWidget first, which
 * answers only on the GUI thread; otherwise they use the record through WithRecord. Records hold
 * logical coordinates, scaled on the way in and out. DestroyWindow runs window procedures and
 * notifies widgets with the kernel lock released, since both may call back into these functions.
 */
#include "platform/win/window_handles.h"

#include "platform/win/monitors.h"
#include "platform/win/thread_state.h"
#include "platform/win/threads.h"
#include "platform/win/wide_text.h"
#include "platform/win/widget_windows.h"
#include "platform/win/window_destroyed_event.h"
#include "platform/win/window_table.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <unistd.h>
#include <vector>

namespace win {

using detail::KernelGuard;
using detail::KernelLock;
using detail::ThreadState;
using detail::WidgetWindows;
using detail::WindowRecord;
using detail::WindowTable;

namespace {

bool OnGuiThread() {
    return ThreadState::Current().IsGuiThread();
}

LONG ToPhysical(int v, double scale) {
    // Rounds to the nearest pixel rather than cutting off: at scale 1.25, 101 becomes 126 (from
    // 126.25), and ToLogical brings 126 back to 101 (from 100.8).
    return LONG(std::lround(v * scale));
}
int ToLogical(LONG v, double scale) {
    return int(std::lround(v / scale));
}

RECT ToPhysical(const QRect& r, double scale) {
    // RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
    // itself, hence left + width. At scale 1.5 a 100x50 rectangle at (10, 10) becomes 15, 15, 165,
    // 90.
    return RECT{ToPhysical(r.left(), scale), ToPhysical(r.top(), scale),
                ToPhysical(r.left() + r.width(), scale), ToPhysical(r.top() + r.height(), scale)};
}

QRect ToLogical(const RECT& r, double scale) {
    const int left = ToLogical(r.left, scale);
    const int top = ToLogical(r.top, scale);
    // The size is the difference of the rounded edges, not a rounded size, so rectangles that
    // touch in physical pixels still touch afterwards.
    return QRect(left, top, ToLogical(r.right, scale) - left, ToLogical(r.bottom, scale) - top);
}

// Runs `read` on the live record; `fallback` for a stale handle (with ERROR_INVALID_WINDOW_HANDLE).
template <class F, class R> R WithRecord(HWND hwnd, R fallback, F&& read) {
    // Held until `read` returns, because retiring a window takes the same lock and the record must
    // not go away in between. Keep `read` short, and don't call window procedures from it.
    KernelGuard lock(KernelLock());
    WindowRecord* record = WindowTable::Instance().Find(hwnd);
    if (!record) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return fallback;
    }
    return read(*record);
}

int CopyText(HWND hwnd, bool className, wchar_t* buffer, int size) {
    const QString text =
        WithRecord(hwnd, QString(), [&](WindowRecord& r) { return className ? r.className : r.title; });
    // The text was copied out under the lock and is converted after it. A negative size must be
    // caught before the cast, which would turn it into a huge one.
    return size > 0 ? int(CopyToBuffer(text, buffer, std::size_t(size))) : 0;
}

QWidget* LiveWidget(HWND hwnd) {
    // Null here doesn't mean the handle is stale: off the GUI thread it is null for a widget's
    // handle too, and callers then fall back to the record.
    if (!OnGuiThread())
        return nullptr;
    return WithRecord(hwnd, static_cast<QWidget*>(nullptr), [](WindowRecord& r) { return r.widget.data(); });
}

} // namespace

HWND CreateNativeWindow(const QString& className, const QString& title, HWND owner, WindowProc proc,
                        const RECT& rect) {
    ThreadState& thread = ThreadState::Current();
    WindowRecord record;
    // Stored unchecked; GetParent looks at whether the owner is still alive each time it is asked.
    record.owner = owner;
    record.rect = ToLogical(rect, GetDpiScale());
    record.className = className;
    record.title = title;
    record.thread = &thread;
    // Shared, so DestroyWindow can keep the procedure alive and call it outside the lock even if
    // SetWindowProc replaces it meanwhile.
    record.proc = std::make_shared<const WindowProc>(std::move(proc));
    KernelGuard lock(KernelLock());
    return WindowTable::Instance().Add(std::move(record));
}

HWND CreateWindowForWidget(QWidget* widget, HWND owner, WindowProc proc) {
    if (!widget || !OnGuiThread())
        return nullptr;
    auto& widgets = WidgetWindows::Instance();
    // A second handle would replace the first in the widget map and leave the first record without
    // its link to the widget's end.
    if (const HWND existing = widgets.Find(widget))
        return existing;
    WindowRecord record;
    record.owner = owner;
    record.className = QString::fromLatin1(widget->metaObject()->className());
    record.title = widget->windowTitle();
    record.thread = &ThreadState::Current();
    record.proc = std::make_shared<const WindowProc>(std::move(proc));
    record.widget = widget;
    HWND hwnd = nullptr;
    {
        KernelGuard lock(KernelLock());
        hwnd = WindowTable::Instance().Add(std::move(record));
    }
    // Comes after the lock is released, as Add takes it again in Refresh. That first refresh also
    // fills in the record's rectangle and visibility, which were not set above.
    widgets.Add(widget, hwnd);
    return hwnd;
}

HWND WindowFromWidget(const QWidget* widget) {
    return widget && OnGuiThread() ? WidgetWindows::Instance().Find(widget) : nullptr;
}

QWidget* WidgetFromWindow(HWND hwnd) {
    return LiveWidget(hwnd);
}

BOOL SetWindowProc(HWND hwnd, WindowProc proc) {
    auto shared = std::make_shared<const WindowProc>(std::move(proc));
    // Only the pointer changes hands under the lock. A call already running on the old procedure
    // finishes with it.
    return WithRecord(hwnd, FALSE, [&](WindowRecord& r) {
        r.proc = std::move(shared);
        return TRUE;
    });
}

BOOL SetWindowOwner(HWND hwnd, HWND owner) {
    return WithRecord(hwnd, FALSE, [&](WindowRecord& r) {
        r.owner = owner;
        return TRUE;
    });
}

LRESULT DefWindowProcW(HWND, UINT, WPARAM, LPARAM) {
    return 0;
}

BOOL IsWindow(HWND hwnd) {
    KernelGuard lock(KernelLock());
    return WindowTable::Instance().Find(hwnd) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
    return WithRecord(hwnd, HWND(nullptr), [](WindowRecord& r) {
        // An owner that is gone is no owner.
        return WindowTable::Instance().Find(r.owner) ? r.owner : nullptr;
    });
}

HWND GetWindow(HWND hwnd, UINT command) {
    return command == GW_OWNER ? GetParent(hwnd) : nullptr;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    return WithRecord(hwnd, FALSE, [&](WindowRecord& r) {
        // The result is the opposite of the old flag: disabling an enabled window gives FALSE, and
        // enabling it again gives TRUE. A stale handle also gives FALSE, but with the last error
        // set.
        const BOOL wasDisabled = r.enabled ? FALSE : TRUE;
        r.enabled = enable != FALSE;
        return wasDisabled;
    });
}

BOOL IsWindowEnabled(HWND hwnd) {
    return WithRecord(hwnd, FALSE, [](WindowRecord& r) { return r.enabled ? TRUE : FALSE; });
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    if (!rect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const double scale = GetDpiScale();
    // The GUI thread measures the widget itself; other threads get the rectangle that the event
    // filter last stored in the record.
    if (QWidget* widget = LiveWidget(hwnd)) {
        *rect = ToPhysical(WidgetWindows::FrameOf(widget), scale);
        return TRUE;
    }
    return WithRecord(hwnd, FALSE, [&](WindowRecord& r) {
        *rect = ToPhysical(r.rect, scale);
        return TRUE;
    });
}

namespace {

// Moves a window's frame once its window is exposed. Before that the window manager may not have framed
// it, so Qt would take the frame's place for the client area's and leave the window a title bar off.
class FrameMoveOnExpose final : public QObject {
public:
    // The QWindow is the parent, so a pending move goes away with the native window even if no
    // expose ever comes.
    FrameMoveOnExpose(QWidget* widget, QWindow* window, QPoint topLeft)
        : QObject(window), m_widget(widget), m_topLeft(topLeft) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        // Qt also sends Expose when a window stops being exposed, so the state has to be checked
        // as well.
        if (event->type() == QEvent::Expose && window->isExposed()) {
            if (m_widget)
                m_widget->move(m_topLeft);
            // Deleting at once would destroy the object while its own filter is still running.
            deleteLater();
        } else if (event->type() == QEvent::Hide) {
            // A window hidden before its first expose gives up the pending move.
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    QPoint m_topLeft;
};

// Places a window's frame, as the native call does; a window shown but not yet exposed is placed again
// once it is, the latest request winning.
void MoveFrame(QWidget* widget, QPoint topLeft) {
    widget->move(topLeft);
    QWindow* window = widget->isWindow() ? widget->windowHandle() : nullptr;
    // A child widget, a hidden window and an exposed one need no second move.
    if (!window || !widget->isVisible() || window->isExposed())
        return;
    for (FrameMoveOnExpose* earlier : window->findChildren<FrameMoveOnExpose*>(Qt::FindDirectChildrenOnly))
        delete earlier;
    new FrameMoveOnExpose(widget, window, topLeft);
}

} // namespace

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    const double scale = GetDpiScale();
    const bool isWidget = WithRecord(hwnd, false, [](WindowRecord& r) { return !r.widget.isNull(); });
    // The false above may mean a plain native window or a stale handle; this tells them apart.
    // WithRecord has already set the error for the stale one.
    if (!IsWindow(hwnd))
        return FALSE;
    if (isWidget) {
        QWidget* widget = LiveWidget(hwnd);
        // The record stands for a widget, yet none can be reached, as happens on any thread but
        // the GUI thread.
        if (!widget) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        const QRect frame = WidgetWindows::FrameOf(widget);
        const QRect target = ToLogical(RECT{LONG(x), LONG(y), LONG(x) + cx, LONG(y) + cy}, scale);
        if (!(flags & SWP_NOSIZE)) {
            // Windows sizes the frame; Qt sizes the client area inside it.
            const QSize margins = frame.size() - widget->size();
            widget->resize((target.size() - margins).expandedTo(QSize(0, 0)));
        }
        if (!(flags & SWP_NOMOVE))
            MoveFrame(widget, target.topLeft());
        if (flags & SWP_SHOWWINDOW)
            widget->show();
        if (flags & SWP_HIDEWINDOW)
            widget->hide();
        return TRUE;
    }
    return WithRecord(hwnd, FALSE, [&](WindowRecord& r) {
        // Works in physical pixels and converts back once. At scale 1.5, a record of 100x50 at
        // (10, 10) moved to x = y = 30 with SWP_NOSIZE becomes 30, 30, 180, 105, stored as 100x50
        // at (20, 20).
        const RECT current = ToPhysical(r.rect, scale);
        RECT next = current;
        if (!(flags & SWP_NOMOVE)) {
            next.left = x;
            next.top = y;
        }
        const LONG width = (flags & SWP_NOSIZE) ? current.right - current.left : cx;
        const LONG height = (flags & SWP_NOSIZE) ? current.bottom - current.top : cy;
        next.right = next.left + width;
        next.bottom = next.top + height;
        r.rect = ToLogical(next, scale);
        if (flags & SWP_SHOWWINDOW)
            r.visible = true;
        if (flags & SWP_HIDEWINDOW)
            r.visible = false;
        return TRUE;
    });
}

BOOL ShowWindow(HWND hwnd, int command) {
    if (QWidget* widget = LiveWidget(hwnd)) {
        const BOOL was = widget->isVisible() ? TRUE : FALSE;
        // Any command but SW_HIDE just shows the widget; minimizing or maximizing is not told
        // apart.
        widget->setVisible(command != SW_HIDE);
        return was;
    }
    return WithRecord(hwnd, FALSE, [&](WindowRecord& r) {
        const BOOL was = r.visible ? TRUE : FALSE;
        if (r.widget.isNull()) // another thread's widget keeps its state
            r.visible = command != SW_HIDE;
        return was;
    });
}

BOOL IsWindowVisible(HWND hwnd) {
    if (QWidget* widget = LiveWidget(hwnd))
        return widget->isVisible() ? TRUE : FALSE;
    return WithRecord(hwnd, FALSE, [](WindowRecord& r) { return r.visible ? TRUE : FALSE; });
}

QEvent::Type WindowDestroyedEventType() {
    // registerEventType gives a new number on each call, so the first one is kept in a static,
    // whose initialization is thread-safe.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

BOOL DestroyWindow(HWND hwnd) {
    ThreadState& self = ThreadState::Current();
    std::shared_ptr<const WindowProc> proc;
    std::vector<HWND> owned;
    {
        // Everything needed from the record is copied out here, as the record may be gone once
        // procedures start running.
        KernelGuard lock(KernelLock());
        WindowRecord* record = WindowTable::Instance().Find(hwnd);
        if (!record) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return FALSE;
        }
        if (record->thread != &self) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        proc = record->proc;
        owned = WindowTable::Instance().OwnedBy(hwnd, self);
    }
    // As on Windows, the owned windows go first, so a dialog of a destroyed main window closes with it and
    // whoever waits for that dialog returns. Child widgets' windows go after their parent, below.
    const QWidget* ownerWidget = LiveWidget(hwnd);
    // Recursion puts the deepest first: if A owns B and B owns C, WM_DESTROY reaches C, then B,
    // then A.
    for (const HWND window : owned) {
        const QWidget* ownedWidget = LiveWidget(window);
        // An earlier round may already have destroyed this one, so each handle is checked again.
        // Owned windows that are also child widgets are left for the loop after WM_DESTROY.
        if (IsWindow(window) && !(ownerWidget && ownedWidget && ownerWidget->isAncestorOf(ownedWidget)))
            DestroyWindow(window);
    }
    // The handle is still live during this call, so the procedure can query its window. The second
    // test skips an empty std::function, which would throw when called.
    if (proc && *proc)
        (*proc)(hwnd, WM_DESTROY, 0, 0);
    if (self.IsGuiThread()) {
        // Looked up again because the procedure may have deleted the widget.
        if (QWidget* widget = LiveWidget(hwnd)) {
            // As on Windows, the child windows go after their parent got WM_DESTROY.
            std::vector<QPointer<QWidget>> children;
            // findChildren goes through all levels, and destroying one child may delete others, so
            // the list holds QPointers and each entry is checked before use.
            for (QWidget* child : widget->findChildren<QWidget*>())
                if (WidgetWindows::Instance().Find(child))
                    children.emplace_back(child);
            for (const QPointer<QWidget>& child : children)
                if (child)
                    if (const HWND childHwnd = WidgetWindows::Instance().Find(child); IsWindow(childHwnd))
                        DestroyWindow(childHwnd);
            // The children's procedures may have deleted this widget in turn.
            QPointer<QWidget> still = LiveWidget(hwnd);
            if (still)
                WidgetWindows::Instance().Remove(still);
            {
                KernelGuard lock(KernelLock());
                WindowTable::Instance().Retire(hwnd);
            }
            if (still) {
                QEvent destroyed(WindowDestroyedEventType());
                // Sent after the handle is retired and with the lock released: the widget's
                // handler already finds IsWindow false and may call any function here.
                QCoreApplication::sendEvent(still, &destroyed);
            }
            return TRUE;
        }
    }
    // Reached by plain native windows, and by a widget's window whose widget was deleted during
    // the steps above.
    KernelGuard lock(KernelLock());
    WindowTable::Instance().Retire(hwnd);
    return TRUE;
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
    const DWORD thread =
        WithRecord(hwnd, DWORD(0), [](WindowRecord& r) { return r.thread ? r.thread->Id() : 0; });
    // Handles belong to this process, so the id is its own; a stale handle gives 0 for both.
    if (processId)
        *processId = thread ? DWORD(::getpid()) : 0;
    return thread;
}

int GetClassNameW(HWND hwnd, wchar_t* buffer, int size) {
    return CopyText(hwnd, true, buffer, size);
}

int GetWindowTextW(HWND hwnd, wchar_t* buffer, int size) {
    return CopyText(hwnd, false, buffer, size);
}

BOOL SetForegroundWindow(HWND hwnd) {
    QWidget* widget = LiveWidget(hwnd);
    if (!widget)
        return FALSE;
    // A handle may stand for a child widget, but only its top-level window can be raised and
    // activated on the desktop.
    QWidget* window = widget->window();
    window->raise();
    window->activateWindow();
    return TRUE;
}

HWND SetFocus(HWND hwnd) {
    // Must be read before setFocus, which changes the answer.
    const HWND previous = GetFocus();
    QWidget* widget = LiveWidget(hwnd);
    if (!widget)
        return nullptr;
    widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

HWND GetFocus() {
    if (!OnGuiThread())
        return nullptr;
    const QWidget* focus = QApplication::focusWidget();
    // A line edit without a handle reports the handle of the closest parent that has one, such as
    // its dialog.
    return focus ? WidgetWindows::Instance().FindNearest(focus) : nullptr;
}

} // namespace win
