#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/i_tev_maske_window.h"
#include "engine/windows/i_window_placement_action.h"
#include "engine/windows/korvane_dialog.h"

#include "engine/startup/korvane_process_state.h"
#include "services/persistence/korvane_persistence.h"

#include "platform/win/monitors.h"
#include "platform/win/window_handles.h"

#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <map>
#include <set>
#include <vector>

namespace KorvaneWpfControls {

namespace {

// The action a right-button release stands for in a mask window.
constexpr int ContextMenuAction = 12;

// What the stack keeps of one mask window. The numbers, thread and handle are copied at push time so that
// native threads can query them without touching the window; `alive` tells the GUI thread whether the
// window still exists.
struct StackEntry {
    ITevMaskeWindow* window;
    QPointer<QObject> alive;
    unsigned threadId;
};

PixelRect FromRect(const win::RECT& r) {
    return {int(r.left), int(r.top), int(r.right), int(r.bottom)};
}

win::RECT ToRect(const PixelRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

std::optional<PixelRect> WorkAreaOf(win::HMONITOR monitor) {
    win::MONITORINFO info;
    if (!monitor || !win::GetMonitorInfoW(monitor, &info))
        return std::nullopt;
    return FromRect(info.rcWork);
}

bool OnGuiThread(const QObject* object) {
    return object && QThread::currentThread() == object->thread();
}

// Runs `work` on the GUI thread and waits for it. Callers hold no lock.
template <class Work> void OnGui(QObject* context, Work&& work) {
    if (OnGuiThread(context))
        work();
    else if (context)
        QMetaObject::invokeMethod(context, std::forward<Work>(work), Qt::BlockingQueuedConnection);
}

} // namespace

struct CWPFWindowHelper::Private {
    mutable QMutex stackLock;
    std::vector<StackEntry> stack; // bottom first
    std::map<ui::Window*, std::array<double, 4>> requests;
    std::set<std::shared_ptr<IWindowPlacementAction>> pending;

    std::vector<StackEntry> Snapshot() const {
        QMutexLocker lock(&stackLock);
        return stack;
    }
};

CWPFWindowHelper& CWPFWindowHelper::instance() {
    static CWPFWindowHelper* helper = new CWPFWindowHelper; // lives until the process ends
    return *helper;
}

CWPFWindowHelper::CWPFWindowHelper() : d(std::make_unique<Private>()) {
    WpfGuiPersistence::IPersistentPlacementRequests::Install(this);
}

CWPFWindowHelper::~CWPFWindowHelper() = default;

void CWPFWindowHelper::Push(ITevMaskeWindow* window) {
    if (!window)
        return;
    QMutexLocker lock(&d->stackLock);
    d->stack.push_back({window, &window->Dialog(), window->ControllingThreadId()});
}

void CWPFWindowHelper::SetControllingThread(ITevMaskeWindow* window, unsigned threadId) {
    QMutexLocker lock(&d->stackLock);
    for (StackEntry& e : d->stack) {
        if (e.window == window)
            e.threadId = threadId;
    }
}

void CWPFWindowHelper::Pop(ITevMaskeWindow* window) {
    QMutexLocker lock(&d->stackLock);
    auto& s = d->stack;
    s.erase(std::remove_if(s.begin(), s.end(), [window](const StackEntry& e) { return e.window == window; }),
            s.end());
}

ITevMaskeWindow* CWPFWindowHelper::GetTopWindow() const {
    QMutexLocker lock(&d->stackLock);
    return d->stack.empty() ? nullptr : d->stack.back().window;
}

ITevMaskeWindow* CWPFWindowHelper::GetSpecificWindow(int tb, int folge) const {
    // The stack is copied and the lock released before crossing to the GUI thread: the GUI thread may be
    // pushing or popping at that moment and needs the lock itself.
    const std::vector<StackEntry> stack = d->Snapshot();
    if (stack.empty())
        return nullptr;
    if (tb == 0 && folge == 0)
        return stack.back().window;
    ITevMaskeWindow* found = nullptr;
    OnGui(stack.back().alive.data(), [&] {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
            if (it->alive && it->window->TevMaskenTb() == tb && it->window->TevMaskenFolge() == folge) {
                found = it->window;
                return;
            }
        }
    });
    return found;
}

ITevMaskeWindow* CWPFWindowHelper::GetTopWindowOfThread(unsigned threadId) const {
    QMutexLocker lock(&d->stackLock);
    for (auto it = d->stack.rbegin(); it != d->stack.rend(); ++it) {
        if (it->threadId == threadId)
            return it->window;
    }
    return nullptr;
}

HWND CWPFWindowHelper::GetTopWindowHandle() const {
    ITevMaskeWindow* top = GetTopWindow();
    return top ? top->Dialog().Win32Handle() : nullptr;
}

HWND CWPFWindowHelper::GetSpecificWindowHandle(int tb, int folge) const {
    ITevMaskeWindow* window = GetSpecificWindow(tb, folge);
    return window ? window->Dialog().Win32Handle() : nullptr;
}

HWND CWPFWindowHelper::GetParentOfTheTopWindowHandle() const {
    const std::vector<StackEntry> stack = d->Snapshot();
    if (stack.size() < 2)
        return nullptr;
    HWND found = nullptr;
    OnGui(stack.back().alive.data(), [&] {
        for (auto it = std::next(stack.rbegin()); it != stack.rend(); ++it) {
            if (it->alive && it->window->Dialog().isVisible()) {
                found = it->window->Dialog().Win32Handle();
                return;
            }
        }
    });
    return found;
}

void CWPFWindowHelper::AddDeferredPersistentPositioningAndSizingRequest(ui::Window* window, double left,
                                                                        double top, double width,
                                                                        double height) {
    if (window)
        d->requests[window] = {left, top, width, height};
}

void CWPFWindowHelper::RemoveDeferredPersistentPositioningAndSizingRequest(ui::Window* window) {
    d->requests.erase(window);
}

bool CWPFWindowHelper::HasDeferredRequest(ui::Window* window) const {
    return d->requests.count(window) != 0;
}

bool CWPFWindowHelper::AdjustWindowToDialogStyle(ui::Window* window, bool visibleStyle) {
    (void)visibleStyle; // the window's own visibility decides on this platform
    if (!window || !window->windowHandle())
        return false;
    // The frame keeps its minimise and maximise boxes only when the dialog asks for them; the window's
    // flags are set while it is hidden (see KorvaneDialog), so here only placement remains.
    StartPlacement(window);
    return true;
}

void CWPFWindowHelper::StartPlacement(ui::Window* window) {
    std::array<double, 4> request{0, 0, 0, 0};
    if (auto it = d->requests.find(window); it != d->requests.end()) {
        request = it->second;
        d->requests.erase(it);
    }
    std::shared_ptr<IWindowPlacementAction> action;
    if (window->GetValue(ui::Window::SizeToContentProperty) == ui::Window::SizeToContent::Manual)
        action = std::make_shared<DefaultWindowPlacementAction>(window, request[0], request[1], request[2],
                                                                request[3]);
    else
        action = std::make_shared<SizeToContentWindowPlacementAction>(window, request[0], request[1],
                                                                      request[2], request[3]);
    d->pending.insert(action);
    std::weak_ptr<IWindowPlacementAction> weak = action;
    action->ReadyForPositioningAndSizing.Subscribe(
        [this, weak](const ReadyForPositioningAndSizingArgs& args) {
            std::shared_ptr<IWindowPlacementAction> done = weak.lock();
            if (done) {
                d->pending.erase(done);
                // Destroyed once the report has returned to the event loop.
                QTimer::singleShot(0, [done] {});
            }
            ui::Window* w = args.WindowBeingPlaced;
            // The window may not have been asked for its handle yet; placing it needs one.
            HWND hwnd = w ? win::CreateWindowForWidget(w) : nullptr;
            if (!hwnd)
                return;
            PlacementInput in = GatherPlacementInput(w, args.RequestedLeftPos, args.RequestedTopPos,
                                                     args.RequestedWidthVal, args.RequestedHeightVal);
            in.current = {args.CurrentLeft, args.CurrentTop, args.CurrentLeft + args.CurrentWidth,
                          args.CurrentTop + args.CurrentHeight};
            const PixelRect r = PlaceWindowRect(in);
            win::SetWindowPos(hwnd, nullptr, r.left, r.top, r.Width(), r.Height(),
                              win::SWP_NOZORDER | win::SWP_FRAMECHANGED);
        });
    action->Start();
}

PlacementInput CWPFWindowHelper::GatherPlacementInput(ui::Window* window, double left, double top,
                                                      double width, double height) {
    using namespace WpfGuiPersistence;
    PlacementInput in;
    in.requestedLeft = left;
    in.requestedTop = top;
    in.requestedWidth = width;
    in.requestedHeight = height;
    in.scale = win::GetDpiScale();
    in.sizingMode = KorvanePersistence::GetWindowSizingMode(*window);
    in.sizeAsDefault = KorvanePersistence::GetWindowSizeAsDefault(*window);
    in.mode = KorvanePersistence::GetWindowPositioningMode(*window);
    win::RECT rect;
    if (win::GetWindowRect(win::WindowFromWidget(window), &rect))
        in.current = FromRect(rect);
    const HWND mainWindow = KorvaneProcessState::MainWindow();
    if (win::IsWindow(mainWindow))
        in.mainWindowWorkArea = WorkAreaOf(win::MonitorFromWindow(mainWindow, win::MONITOR_DEFAULTTONEAREST));
    win::POINT cursor;
    win::GetCursorPos(&cursor);
    in.cursor = {int(cursor.x), int(cursor.y)};
    in.cursorWorkArea = WorkAreaOf(win::MonitorFromPoint(cursor, win::MONITOR_DEFAULTTONEAREST));
    in.virtualScreen = {
        win::GetSystemMetrics(win::SM_XVIRTUALSCREEN), win::GetSystemMetrics(win::SM_YVIRTUALSCREEN),
        win::GetSystemMetrics(win::SM_XVIRTUALSCREEN) + win::GetSystemMetrics(win::SM_CXVIRTUALSCREEN),
        win::GetSystemMetrics(win::SM_YVIRTUALSCREEN) + win::GetSystemMetrics(win::SM_CYVIRTUALSCREEN)};
    in.workAreaNearestTo = [](const PixelRect& r) {
        const win::RECT native = ToRect(r);
        return WorkAreaOf(win::MonitorFromRect(&native, win::MONITOR_DEFAULTTONEAREST));
    };
    return in;
}

ITevMaskeWindow* CWPFWindowHelper::OwningMaskWindow(QObject* control) {
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget)
        return nullptr;
    ui::FrameworkElement* element = ui::FrameworkElement::From(widget);
    while (element && element->LogicalParent())
        element = element->LogicalParent();
    QObject* root =
        element ? static_cast<QObject*>(element->Widget()) : static_cast<QObject*>(widget->window());
    return dynamic_cast<ITevMaskeWindow*>(root);
}

ITevMaskeWindow* CWPFWindowHelper::ReportingMaskWindow(QObject* control) const {
    ITevMaskeWindow* owner = OwningMaskWindow(control);
    return owner ? owner : GetTopWindow();
}

bool CWPFWindowHelper::IsInsideMaskWindow(QObject* control) {
    return OwningMaskWindow(control) != nullptr;
}

// An action belongs to the mask that holds the control: with masks open side by side, the top one is not
// necessarily the one the user works in, and its waiter must not receive another mask's action.
void CWPFWindowHelper::OnBtnClick(QObject* sender, QEvent* args) {
    if (ITevMaskeWindow* owner = OwningMaskWindow(sender))
        owner->ClickEvent(sender, args);
}

void CWPFWindowHelper::OnMouseRightButtonUp(QObject* sender, QEvent* args) {
    if (ITevMaskeWindow* owner = OwningMaskWindow(sender))
        owner->ClickEvent(sender, args, ContextMenuAction);
}

void CWPFWindowHelper::OnScrollChanged(QObject* sender, QEvent* args) {
    if (ITevMaskeWindow* owner = OwningMaskWindow(sender))
        owner->ClickEvent(sender, args);
}

ITevMaskeWindow::~ITevMaskeWindow() = default;

} // namespace KorvaneWpfControls
