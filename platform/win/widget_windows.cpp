/*
 * Ties widgets to window handles and keeps the two in step. Add and Remove maintain a map from
 * widget to handle, while the event filter copies moves, resizes, shows and hides into the window
 * table and swallows real input under a disabled window. The map has no lock, as it belongs to the
 * GUI thread; table records are reached from other threads too, so they are used under the kernel
 * lock.
 */
#include "platform/win/widget_windows.h"

#include "platform/win/thread_state.h"
#include "platform/win/window_table.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace win::detail {

namespace {

// The real input a disabled window does not get.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Close: // the window manager's close button
        return true;
    default:
        return false;
    }
}

} // namespace

WidgetWindows::WidgetWindows() {
    qApp->installEventFilter(this);
}

WidgetWindows& WidgetWindows::Instance() {
    // Parented to the application, so it goes with it; a later application gets a fresh one.
    static QPointer<WidgetWindows> instance;
    if (!instance) {
        instance = new WidgetWindows;
        instance->setParent(qApp);
    }
    return *instance;
}

void WidgetWindows::Add(QWidget* widget, HWND hwnd) {
    m_handles.insert(widget, hwnd);
    // The dying widget serves only as a map key here and is not called. take() drops the entry, so
    // a later widget at the same address can't inherit the handle.
    connect(widget, &QObject::destroyed, this, [this, widget] {
        const HWND gone = m_handles.take(widget);
        KernelGuard lock(KernelLock());
        WindowTable::Instance().Retire(gone);
    });
    Refresh(widget, hwnd);
}

void WidgetWindows::Remove(const QWidget* widget) {
    m_handles.remove(widget);
    // Otherwise deleting the widget later would still run Add's handler, which would find no entry
    // and retire a null handle.
    disconnect(widget, &QObject::destroyed, this, nullptr);
}

HWND WidgetWindows::FindNearest(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const HWND hwnd = m_handles.value(w))
            return hwnd;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

QRect WidgetWindows::FrameOf(const QWidget* widget) {
    if (widget->isWindow())
        return widget->frameGeometry();
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

bool WidgetWindows::IsInputBlocked(const QWidget* widget) const {
    KernelGuard lock(KernelLock());
    // An enabled panel inside a disabled dialog is blocked too, so the walk goes on past enabled
    // handles. It ends at the top-level window, so a disabled owner doesn't block its dialogs.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const HWND hwnd = m_handles.value(w)) {
            const WindowRecord* record = WindowTable::Instance().Find(hwnd);
            if (record && !record->enabled)
                return true;
        }
        if (w->isWindow())
            break;
    }
    return false;
}

void WidgetWindows::Refresh(const QWidget* widget, HWND hwnd) {
    // Widget state is read before locking, so the lock covers just the record update.
    const QRect frame = FrameOf(widget);
    const bool visible = widget->isVisible();
    KernelGuard lock(KernelLock());
    if (WindowRecord* record = WindowTable::Instance().Find(hwnd)) {
        record->rect = frame;
        record->visible = visible;
    }
}

bool WidgetWindows::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || m_handles.isEmpty())
        return false;
    const auto* widget = static_cast<const QWidget*>(watched);
    const QEvent::Type type = event->type();
    // Events the program sends itself are not spontaneous and pass even when the window is
    // disabled. Returning true stops the event here.
    if (IsUserInput(type) && event->spontaneous())
        return IsInputBlocked(widget);
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide) {
        if (const HWND hwnd = m_handles.value(widget))
            Refresh(widget, hwnd);
    }
    return false;
}

} // namespace win::detail
