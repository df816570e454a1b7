#include "engine/windows/hwnd_hosting_helper_wnd.h"

#include "platform/ui/component_dispatcher.h"
#include "platform/win/message_words.h"
#include "platform/win/messages.h"
#include "platform/win/monitors.h"
#include "platform/win/window_handles.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QPointer>

#include <array>
#include <cmath>
#include <utility>

namespace KorvaneWpfControls {

namespace {

constexpr win::WPARAM kPrevious = 1;

// The virtual-key code of the keys the helper and its element care about; 0 for every other key.
win::UINT VirtualKeyOf(int qtKey) {
    static constexpr std::array<std::pair<int, win::UINT>, 8> kKeys{{
        {Qt::Key_Tab, HostedKey::Tab},
        {Qt::Key_Backtab, HostedKey::Tab},
        {Qt::Key_Left, HostedKey::Left},
        {Qt::Key_Up, HostedKey::Up},
        {Qt::Key_Right, HostedKey::Right},
        {Qt::Key_Down, HostedKey::Down},
        {Qt::Key_Home, HostedKey::Home},
        {Qt::Key_End, HostedKey::End},
    }};
    for (const auto& [key, vk] : kKeys)
        if (key == qtKey)
            return vk;
    return 0;
}

win::LPARAM SizeParameter(int width, int height) {
    return win::MAKELPARAM(std::uintptr_t(width), std::uintptr_t(height));
}

} // namespace

HwndHostingHelperWnd::HwndHostingHelperWnd(QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(WindowText));
    setGeometry(0, 0, 1, 1);
}

HwndHostingHelperWnd::~HwndHostingHelperWnd() = default;

win::HWND HwndHostingHelperWnd::Create(win::HWND parent) {
    if (m_hwnd)
        return m_hwnd;
    QPointer<HwndHostingHelperWnd> self = this;
    m_hwnd = win::CreateWindowForWidget(
        this, parent,
        [self](win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) -> win::LRESULT {
            return self ? self->WindowProc(hwnd, message, wParam, lParam)
                        : win::DefWindowProcW(hwnd, message, wParam, lParam);
        });
    return m_hwnd;
}

void HwndHostingHelperWnd::SetSingleChildWindow(win::HWND child) {
    m_child = child;
    if (QWidget* widget = win::WidgetFromWindow(child))
        Watch(widget);
}

void HwndHostingHelperWnd::SetKeyboardInputSite(std::shared_ptr<HostedKeyboardInputSite> site) {
    m_site = std::move(site);
}

void HwndHostingHelperWnd::SetHostedChildNotifyHandler(std::shared_ptr<IHostedChildNotifyHandler> handler) {
    m_notifyHandler = std::move(handler);
}

void HwndHostingHelperWnd::SetHostedChildForwardedMessageHandler(
    std::shared_ptr<IHostedChildForwardedMessageHandler> handler) {
    m_forwardHandler = std::move(handler);
}

void HwndHostingHelperWnd::SetTranslateAccelerator(std::function<bool(const win::MSG&)> translate) {
    m_translate = std::move(translate);
}

void HwndHostingHelperWnd::TabIntoRequest() {
    if (win::IsWindow(m_child))
        win::SetFocus(m_child);
    m_tabInto = true;
}

void HwndHostingHelperWnd::ForwardMessageToChildWindow(win::UINT message, win::WPARAM wParam,
                                                       win::LPARAM lParam) {
    if (m_forwardHandler)
        m_forwardHandler->OnForwardedMessage(message, wParam, lParam);
}

bool HwndHostingHelperWnd::PreTranslateMessage(const win::MSG& message, bool shiftDown) {
    const std::optional<TabOutDirection> direction =
        TabOutRequestOf(message.message, message.wParam, shiftDown);
    if (!direction)
        return false;
    // A real key stroke inside the child: whatever brought the focus in is over, so this Tab leaves.
    m_tabInto = false;
    win::PostMessageW(m_hwnd, TabOutRequestMessage, *direction == TabOutDirection::Previous ? kPrevious : 0,
                      0);
    return true;
}

bool HwndHostingHelperWnd::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            Watch(child);
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const win::UINT vk = VirtualKeyOf(key->key());
        if (vk != 0) {
            const win::MSG message{
                win::WindowFromWidget(qobject_cast<QWidget*>(watched)), win::WM_KEYDOWN, vk, 0, 0, {}};
            const bool shift = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            if ((m_translate && m_translate(message)) || PreTranslateMessage(message, shift))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HwndHostingHelperWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const double scale = win::GetDpiScale();
    if (m_hwnd)
        win::SendMessageW(
            m_hwnd, win::WM_SIZE, 0,
            SizeParameter(int(std::lround(width() * scale)), int(std::lround(height() * scale))));
}

win::LRESULT HwndHostingHelperWnd::WindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                              win::LPARAM lParam) {
    switch (message) {
    case TabOutRequestMessage:
        return OnTabOutRequest(wParam, lParam);
    case win::WM_SIZE:
        OnSize(win::LOWORD(std::uintptr_t(lParam)), win::HIWORD(std::uintptr_t(lParam)));
        return 0;
    case win::WM_COMMAND:
        return OnCommand(wParam, lParam);
    default:
        return win::DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

win::LRESULT HwndHostingHelperWnd::OnTabOutRequest(win::WPARAM wParam, win::LPARAM) {
    if (ui::ComponentDispatcher::IsThreadModal())
        return 0;
    if (!m_tabInto && m_site)
        m_site->OnNoMoreTabStops(wParam == kPrevious ? TabOutDirection::Previous : TabOutDirection::Next);
    m_tabInto = false;
    return 0;
}

void HwndHostingHelperWnd::OnSize(int width, int height) {
    if (win::IsWindow(m_child))
        win::SetWindowPos(m_child, nullptr, 0, 0, width, height, win::SWP_NOZORDER | win::SWP_NOACTIVATE);
}

win::LRESULT HwndHostingHelperWnd::OnCommand(win::WPARAM wParam, win::LPARAM lParam) {
    const win::LRESULT result = 0; // the static control's own handling of commands does nothing
    if (m_notifyHandler) {
        bool redraw = false;
        m_notifyHandler->OnCommand(wParam, lParam, redraw);
        if (redraw)
            if (QWidget* child = win::WidgetFromWindow(m_child))
                child->update();
    }
    return result;
}

void HwndHostingHelperWnd::Watch(QWidget* widget) {
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (child->parentWidget() == widget)
            Watch(child);
}

} // namespace KorvaneWpfControls
