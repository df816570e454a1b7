#include "bars/toolbars/mdi_toolbar.h"

#include "bars/toolbars/toolbar_rules.h"
#include "include/tevkor/resource_store.h"
#include "platform/ui/stack_panel.h"

namespace KorvaneWpfControls {

namespace {
const QString WindowName = QStringLiteral("ViewPanes MDI Toolbar");
} // namespace

MDIToolbar::MDIToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                       ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper)
    : QObject(win::WidgetFromWindow(parentHwnd)), m_HwndSource(std::make_unique<HwndSourceWrapper>()),
      m_ParentHwnd(parentHwnd), m_VPane(vpane), m_ZoomStackWrapper(zoomStackWrapper) {}

MDIToolbar::~MDIToolbar() {
    Dispose();
    delete m_Visual.data();
}

QWidget* MDIToolbar::ParentWidget() const {
    return win::WidgetFromWindow(m_ParentHwnd);
}

void MDIToolbar::SetRootVisual(QWidget* visual) {
    m_Visual = visual;
    // Kept hidden inside the pane until the window shows it.
    if (QWidget* parent = ParentWidget(); visual && parent) {
        visual->setParent(parent);
        visual->hide();
    }
}

win::RECT MDIToolbar::ParentClientRect() const {
    win::RECT rect;
    if (const QWidget* parent = ParentWidget()) {
        const double scale = GetDpiScale(false);
        rect.right = win::LONG(parent->width() * scale);
        rect.bottom = win::LONG(parent->height() * scale);
    } else if (win::RECT frame; win::GetWindowRect(m_ParentHwnd, &frame)) {
        rect.right = frame.right - frame.left;
        rect.bottom = frame.bottom - frame.top;
    }
    return rect;
}

win::RECT MDIToolbar::CalculateToolbarRect(const win::RECT& frameRect, int horizMargin, int vertMargin,
                                           int nearToEdge) const {
    return ToolbarRules::CalculateToolbarRect(frameRect, horizMargin, vertMargin, nearToEdge,
                                              GetDpiScale(false));
}

win::HWND MDIToolbar::ToolbarHwnd() const {
    return m_HwndSource ? m_HwndSource->GetHwnd() : nullptr;
}

void MDIToolbar::CreateToolbarWindow(int horizMargin, int vertMargin, int nearToEdge) {
    const win::RECT r = CalculateToolbarRect(ParentClientRect(), horizMargin, vertMargin, nearToEdge);
    HwndSourceParameters parameters;
    parameters.name = WindowName;
    parameters.parent = m_ParentHwnd;
    parameters.x = r.left;
    parameters.y = r.top;
    parameters.width = r.right - r.left;
    parameters.height = r.bottom - r.top;
    parameters.style = WindowStyle::Child | WindowStyle::Visible | WindowStyle::ClipSiblings;
    QPointer<MDIToolbar> self(this);
    parameters.hook = [self](win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
        return self ? self->MessageHook(hwnd, message, wParam, lParam) : win::LRESULT(0);
    };
    m_HwndSource->Create(parameters, m_Visual);
}

void MDIToolbar::Show(int horizMargin, int vertMargin, int nearToEdge) {
    if (!m_Visual || !m_HwndSource || !m_ParentHwnd)
        return;
    if (!m_HwndSource->IsValid())
        CreateToolbarWindow(horizMargin, vertMargin, nearToEdge);
    Reposition(horizMargin, vertMargin, nearToEdge);
    if (const win::HWND hwnd = ToolbarHwnd(); hwnd && !win::IsWindowVisible(hwnd))
        win::ShowWindow(hwnd, win::SW_SHOW);
}

void MDIToolbar::Reposition(int horizMargin, int vertMargin, int nearToEdge) {
    if (const win::HWND hwnd = ToolbarHwnd()) {
        const win::RECT r = CalculateToolbarRect(ParentClientRect(), horizMargin, vertMargin, nearToEdge);
        win::SetWindowPos(hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                          win::SWP_NOZORDER | win::SWP_NOACTIVATE);
    }
    AdjustDropDowns(nearToEdge);
}

void MDIToolbar::AdjustDropDowns(int) {}

void MDIToolbar::Hide() {
    if (const win::HWND hwnd = ToolbarHwnd())
        win::ShowWindow(hwnd, win::SW_HIDE);
}

bool MDIToolbar::IsShown() const {
    const win::HWND hwnd = ToolbarHwnd();
    return hwnd && win::IsWindowVisible(hwnd);
}

win::RECT MDIToolbar::GetToolbarRect() const {
    win::RECT rect;
    if (const win::HWND hwnd = ToolbarHwnd())
        win::GetWindowRect(hwnd, &rect);
    return rect;
}

win::LRESULT MDIToolbar::MessageHook(win::HWND, win::UINT message, win::WPARAM, win::LPARAM) {
    if (message == win::WM_DESTROY)
        CleanUp();
    return 0;
}

void MDIToolbar::CleanUp() {
    Dispose();
}

void MDIToolbar::Dispose() {
    // The root widget lives inside the window; take it out so that it goes with this toolbar only.
    if (m_HwndSource && m_Visual && m_HwndSource->Widget() &&
        m_HwndSource->Widget()->isAncestorOf(m_Visual)) {
        m_Visual->hide();
        m_Visual->setParent(ParentWidget());
    }
    m_HwndSource.reset();
}

} // namespace KorvaneWpfControls
