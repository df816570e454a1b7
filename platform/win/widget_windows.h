#pragma once

// Internal to platform/win: the GUI thread's side of widget handles.

#include "platform/win/types.h"

#include <QHash>
#include <QObject>

class QWidget;

namespace win::detail {

// Knows which widgets have handles, keeps their cached rectangle and visibility current, and filters real
// input to the widgets of disabled windows. One instance, living on the GUI thread as an application-wide
// event filter; it is only touched there.
class WidgetWindows : public QObject {
    Q_OBJECT
public:
    static WidgetWindows& Instance();

    void Add(QWidget* widget, HWND hwnd);
    void Remove(const QWidget* widget);
    HWND Find(const QWidget* widget) const { return m_handles.value(widget); }
    // The handle of the widget or of its nearest ancestor within the same window.
    HWND FindNearest(const QWidget* widget) const;
    // The widget's frame in screen coordinates, device-independent pixels.
    static QRect FrameOf(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WidgetWindows();
    // True when a window on the widget's path to its top-level window is disabled.
    bool IsInputBlocked(const QWidget* widget) const;
    void Refresh(const QWidget* widget, HWND hwnd);

    QHash<const QWidget*, HWND> m_handles;
};

} // namespace win::detail
