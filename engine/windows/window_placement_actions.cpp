/*
 * Decides when a window is ready to be placed and raises ReadyForPositioningAndSizing with the
 * requested and current bounds. The default action raises it inside Start, so handlers must be
 * attached before that call. The size-to-content action raises it once, either in Start or later
 * from a LayoutWatcher, when the window has a width and height of at least 1.
 */
#include "engine/windows/i_window_placement_action.h"

#include "platform/ui/window.h"
#include "platform/win/monitors.h"
#include "platform/win/window_handles.h"

#include <QEvent>

namespace KorvaneWpfControls {

namespace {

// Reports the action once the watched window has been laid out with a size.
class LayoutWatcher : public QObject {
public:
    LayoutWatcher(QObject* window, std::function<bool()> tryReport)
        : QObject(window), m_tryReport(std::move(tryReport)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show)
            m_tryReport();
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

private:
    std::function<bool()> m_tryReport;
};

} // namespace

IWindowPlacementAction::~IWindowPlacementAction() = default;

DefaultWindowPlacementAction::DefaultWindowPlacementAction(ui::Window* window, double left, double top,
                                                           double width, double height)
    : m_window(window), m_left(left), m_top(top), m_width(width), m_height(height) {}

ReadyForPositioningAndSizingArgs DefaultWindowPlacementAction::Args() const {
    ReadyForPositioningAndSizingArgs args;
    args.RequestedLeftPos = m_left;
    args.RequestedTopPos = m_top;
    args.RequestedWidthVal = m_width;
    args.RequestedHeightVal = m_height;
    args.WindowBeingPlaced = m_window;
    win::RECT rect;
    // When the native rectangle cannot be read, the Current fields keep their initial values.
    if (m_window && win::GetWindowRect(win::WindowFromWidget(m_window), &rect)) {
        args.CurrentLeft = rect.left;
        args.CurrentTop = rect.top;
        args.CurrentWidth = rect.right - rect.left;
        args.CurrentHeight = rect.bottom - rect.top;
    }
    return args;
}

void DefaultWindowPlacementAction::Start() {
    ReadyForPositioningAndSizing.Raise(Args());
}

// The watcher is a child of the window and its callback captures this action, so it has to go with
// the action; otherwise a later layout event would call into a destroyed object.
SizeToContentWindowPlacementAction::~SizeToContentWindowPlacementAction() {
    delete m_watcher.data();
}

void SizeToContentWindowPlacementAction::Start() {
    if (TryReport() || !m_window)
        return;
    m_watcher = new LayoutWatcher(m_window, [this] { return TryReport(); });
}

bool SizeToContentWindowPlacementAction::TryReport() {
    if (m_reported)
        return true;
    if (!m_window || m_window->width() < 1 || m_window->height() < 1)
        return false;
    // Set before the event is raised, so a handler that causes another call finds the report
    // already made.
    m_reported = true;
    if (m_window)
        m_window->removeEventFilter(m_watcher);
    ReadyForPositioningAndSizingArgs args = Args();
    const double scale = win::GetDpiScale();
    // Widget sizes are in device-independent units while the event carries pixels: a width of 400
    // at scale 1.5 becomes 600.
    args.CurrentWidth = int(m_window->width() * scale);
    args.CurrentHeight = int(m_window->height() * scale);
    ReadyForPositioningAndSizing.Raise(args); // may delete this action
    return true;
}

} // namespace KorvaneWpfControls
