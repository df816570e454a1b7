#include "engine/windows/win32_basic_hosted_window.h"

#include "engine/windows/hosted_controls_init_collector.h"
#include "engine/windows/hwnd_hosting_helper_wnd.h"
#include "include/tevkor/model_drawing.h"

#include "platform/ui/component_dispatcher.h"
#include "platform/ui/designer_properties.h"
#include "platform/ui/image.h"
#include "platform/win/messages.h"
#include "platform/win/window_handles.h"

#include <QFocusEvent>

namespace KorvaneWpfControls {

namespace {

// Where the framework's embedded pictures are.
const QString EmbeddedResourceFolder = QStringLiteral(":/formloom/controls/");

} // namespace

Win32BasicHostedWindow::Win32BasicHostedWindow(QWidget* parent) : QWidget(parent), FrameworkElement(this) {
    // The element itself is only a tab stop; the child takes the focus as soon as it arrives.
    setFocusPolicy(Qt::TabFocus);
}

Win32BasicHostedWindow::~Win32BasicHostedWindow() {
    // The child lives inside the helper; both go before the element's own widget parts.
    m_helper.reset();
}

win::HWND Win32BasicHostedWindow::BuildWindowCore() {
    if (m_helper)
        return m_helper->Hwnd();
    const win::HWND parent = win::CreateWindowForWidget(this);
    if (IsInDesignMode())
        return BuildDesignTimeWindow(parent);
    m_helper = std::make_unique<HwndHostingHelperWnd>(this);
    m_helper->SetHostedChildNotifyHandler(getHostedChildNotifyHandler());
    const win::HWND helper = m_helper->Create(parent);
    // The host's dialog font, asked for again on every build while the host has none.
    const win::HFONT font = GetDialogFont();
    win::SendMessageW(helper, win::WM_SETFONT, win::WPARAM(font), win::TRUE);
    m_helper->setGeometry(rect());
    m_helper->show();
    m_child = createHostedWindow(m_helper->width(), m_helper->height(), helper);
    m_helper->SetSingleChildWindow(m_child);
    m_helper->SetKeyboardInputSite(std::make_shared<HostedKeyboardInputSite>(this));
    if (win::IsWindow(m_child))
        win::SendMessageW(m_child, win::WM_SETFONT, win::WPARAM(font), win::FALSE);
    m_helper->SetHostedChildForwardedMessageHandler(getHostedChildForwardedMessageHandler());
    m_helper->SetTranslateAccelerator(
        [this](const win::MSG& message) { return Hosted_TranslateAccelerator(message); });
    if (QWidget* child = win::WidgetFromWindow(m_child))
        child->setGeometry(m_helper->rect());
    m_requireCommonControlInit.Raise();
    ApplyEnabledState();
    return helper;
}

win::HWND Win32BasicHostedWindow::BuildDesignTimeWindow(win::HWND parent) {
    // A design tool shows what the control is, and the control's picture when it names one; the native
    // child is never made there.
    m_helper = std::make_unique<HwndHostingHelperWnd>(this);
    m_helper->setWindowTitle(getDesignTimeDescription());
    const win::HWND helper = m_helper->Create(parent);
    m_helper->setGeometry(rect());
    m_helper->show();
    const QString resource = getDesignTimeImageResource();
    if (!resource.isEmpty()) {
        auto* picture = new ui::Image(m_helper.get());
        picture->SetValue(ui::Image::StretchProperty, ui::Image::Stretch::Fill);
        picture->SetValue(ui::Image::SourceProperty, EmbeddedResourceFolder + resource);
        picture->setGeometry(m_helper->rect());
        picture->show();
        m_child = win::CreateWindowForWidget(picture, helper);
        m_helper->SetSingleChildWindow(m_child);
    }
    return helper;
}

bool Win32BasicHostedWindow::IsInDesignMode() const {
    return ui::DesignerProperties::GetIsInDesignMode(*this);
}

win::HWND Win32BasicHostedWindow::Handle() const {
    return m_helper ? m_helper->Hwnd() : nullptr;
}

void Win32BasicHostedWindow::SetFocusToChild() {
    if (win::IsWindow(m_child))
        win::SetFocus(m_child);
}

bool Win32BasicHostedWindow::Hosted_TabInto() {
    if (!m_helper || IsInDesignMode())
        return false;
    m_helper->TabIntoRequest();
    return true;
}

bool Win32BasicHostedWindow::Hosted_TranslateAccelerator(const win::MSG& message) {
    if (!IsForwardedToHostedChild(message.message, message.wParam, ui::ComponentDispatcher::IsThreadModal(),
                                  isWpfDirectionalNavigationAllowed()))
        return false;
    if (m_helper)
        m_helper->ForwardMessageToChildWindow(message.message, message.wParam, message.lParam);
    return true;
}

std::shared_ptr<IHostedChildNotifyHandler> Win32BasicHostedWindow::getHostedChildNotifyHandler() {
    return nullptr;
}

std::shared_ptr<IHostedChildForwardedMessageHandler>
Win32BasicHostedWindow::getHostedChildForwardedMessageHandler() {
    return std::make_shared<SimpleHostedChildForwardMsgHandler>(m_child);
}

void Win32BasicHostedWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    BuildWindowCore();
}

void Win32BasicHostedWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (m_helper)
        m_helper->setGeometry(rect());
}

void Win32BasicHostedWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        Hosted_TabInto();
    else
        SetFocusToChild();
}

void Win32BasicHostedWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        ApplyEnabledState();
}

void Win32BasicHostedWindow::OnInitialized() {
    FrameworkElement::OnInitialized();
    HostedControlsInitCollector::OnHostedControlInitialized(this);
}

void Win32BasicHostedWindow::ApplyEnabledState() {
    const win::BOOL enabled = isEnabled() ? win::TRUE : win::FALSE;
    if (win::IsWindow(m_child))
        win::EnableWindow(m_child, enabled);
    if (m_helper)
        win::EnableWindow(m_helper->Hwnd(), enabled);
}

} // namespace KorvaneWpfControls
