/*
 * Answers monitor, cursor and screen size queries from Qt's screens. Qt works in logical
 * coordinates and callers in physical pixels, so rectangles are divided by the scale on the way in
 * and multiplied on the way out. The primary screen's ratio serves for all screens, which keeps
 * both directions consistent. Apart from the two scale functions, the queries need the GUI thread
 * and give null, FALSE or 0 elsewhere.
 */
#include "platform/win/monitors.h"

#include "platform/win/thread_state.h"
#include "platform/win/window_handles.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include <cmath>
#include <vector>

namespace win {

namespace {

bool OnGuiThread() {
    return QGuiApplication::instance() && detail::ThreadState::Current().IsGuiThread();
}

// Screens get ids in the order they are first seen; an id is never given to another screen.
std::vector<QPointer<QScreen>>& KnownScreens() {
    // A QPointer turns null when its screen goes; its slot stays, so later screens keep their ids.
    static std::vector<QPointer<QScreen>> screens; // GUI thread only
    return screens;
}

HMONITOR HandleOf(QScreen* screen) {
    if (!screen)
        return nullptr;
    auto& known = KnownScreens();
    for (std::size_t i = 0; i < known.size(); ++i) {
        // Index 0 becomes handle 1, which leaves 0 free to mean no monitor.
        if (known[i] == screen)
            return reinterpret_cast<HMONITOR>(i + 1);
    }
    known.emplace_back(screen);
    return reinterpret_cast<HMONITOR>(known.size());
}

QScreen* ScreenOf(HMONITOR monitor) {
    const auto index = reinterpret_cast<std::size_t>(monitor);
    auto& known = KnownScreens();
    return index >= 1 && index <= known.size() ? known[index - 1].data() : nullptr;
}

LONG Physical(int v, double scale) {
    return LONG(std::lround(v * scale));
}

RECT Physical(const QRect& r, double scale) {
    // Uses left plus width because QRect::right() is one less. At scale 1.5 a screen 1280 wide
    // from 0 ends at 1920, the exclusive edge RECT needs.
    return RECT{Physical(r.left(), scale), Physical(r.top(), scale), Physical(r.left() + r.width(), scale),
                Physical(r.top() + r.height(), scale)};
}

QRect Logical(const RECT& r, double scale) {
    // Edges are rounded and the size taken from them, so rectangles that touch still touch
    // afterwards.
    const int left = int(std::lround(r.left / scale));
    const int top = int(std::lround(r.top / scale));
    return QRect(left, top, int(std::lround(r.right / scale)) - left,
                 int(std::lround(r.bottom / scale)) - top);
}

// Squared distance from the point to the rectangle; 0 inside.
qint64 Distance(const QRect& r, const QPoint& p) {
    // right() and bottom() are the last pixels inside. A point 3 beyond the right and 4 below
    // gives 9 + 16 = 25; comparing needs no square root.
    const qint64 dx = p.x() < r.left() ? r.left() - p.x() : (p.x() > r.right() ? p.x() - r.right() : 0);
    const qint64 dy = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
    return dx * dx + dy * dy;
}

HMONITOR Fallback(const QRect& r, DWORD flags) {
    if (flags == MONITOR_DEFAULTTOPRIMARY)
        return HandleOf(QGuiApplication::primaryScreen());
    if (flags != MONITOR_DEFAULTTONEAREST)
        return nullptr;
    QScreen* best = nullptr;
    qint64 bestDistance = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const qint64 d = Distance(screen->geometry(), r.center());
        // Strictly less, so the first screen listed wins a tie.
        if (!best || d < bestDistance) {
            best = screen;
            bestDistance = d;
        }
    }
    return HandleOf(best);
}

HMONITOR FromLogicalRect(const QRect& r, DWORD flags) {
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        // Rounding can leave a single pixel empty: at scale 2, edges 101 and 102 become 51 and 51.
        // Widening it to 1 × 1 lets it still hit a screen.
        const QRect overlap =
            screen->geometry().intersected(r.isEmpty() ? QRect(r.topLeft(), QSize(1, 1)) : r);
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (!overlap.isEmpty() && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best ? HandleOf(best) : Fallback(r, flags);
}

} // namespace

double GetDpiScale() {
    if (!QGuiApplication::instance())
        return 1.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // Keeps the divisor in Logical above 0.
    return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0;
}

UINT GetDpiForSystem() {
    constexpr double BaseDpi = 96.0;
    // A ratio of 1.5 gives 144.
    return UINT(std::lround(BaseDpi * GetDpiScale()));
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
    RECT rect;
    if (!OnGuiThread() || !GetWindowRect(hwnd, &rect))
        return nullptr;
    return MonitorFromRect(&rect, flags);
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
    // Right and bottom are exclusive, so this covers just the one pixel.
    const RECT rect{point.x, point.y, point.x + 1, point.y + 1};
    return MonitorFromRect(&rect, flags);
}

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
    if (!rect || !OnGuiThread())
        return nullptr;
    return FromLogicalRect(Logical(*rect, GetDpiScale()), flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
    // The caller must set cbSize beforehand; a larger record passes, and only the MONITORINFO
    // fields are written.
    if (!info || info->cbSize < sizeof(MONITORINFO) || !OnGuiThread())
        return FALSE;
    QScreen* screen = ScreenOf(monitor);
    if (!screen)
        return FALSE;
    const double scale = GetDpiScale();
    info->rcMonitor = Physical(screen->geometry(), scale);
    info->rcWork = Physical(screen->availableGeometry(), scale);
    info->dwFlags = screen == QGuiApplication::primaryScreen() ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

BOOL GetCursorPos(POINT* point) {
    if (!point || !OnGuiThread())
        return FALSE;
    const QPoint p = QCursor::pos();
    const double scale = GetDpiScale();
    *point = POINT{Physical(p.x(), scale), Physical(p.y(), scale)};
    return TRUE;
}

int GetSystemMetrics(int index) {
    if (!OnGuiThread())
        return 0;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return 0;
    const RECT screen = Physical(primary->geometry(), GetDpiScale());
    // Spans all screens and may start below 0: a screen at logical x -1280, left of the primary,
    // gives -1920 at scale 1.5.
    const RECT desktop = Physical(primary->virtualGeometry(), GetDpiScale());
    switch (index) {
    case SM_CXSCREEN:
        return screen.right - screen.left;
    case SM_CYSCREEN:
        return screen.bottom - screen.top;
    case SM_XVIRTUALSCREEN:
        return desktop.left;
    case SM_YVIRTUALSCREEN:
        return desktop.top;
    case SM_CXVIRTUALSCREEN:
        return desktop.right - desktop.left;
    case SM_CYVIRTUALSCREEN:
        return desktop.bottom - desktop.top;
    default:
        return 0;
    }
}

} // namespace win
