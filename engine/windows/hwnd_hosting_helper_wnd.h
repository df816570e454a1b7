#pragma once

#include "engine/windows/hosted_child_handlers.h"
#include "engine/windows/hosted_keyboard_input_site.h"
#include "include/formloom/formloom_export.h"

#include "platform/win/types.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace KorvaneWpfControls {

// The native helper window between an element and the native child it hosts: a static control that
// sizes the child to itself, passes the child's commands to the notify handler, and hands the focus back to
// the element's keyboard site when Tab is pressed inside the child.
class FORMLOOM_EXPORT HwndHostingHelperWnd : public QWidget {
    Q_OBJECT
public:
    // The helper's text and control id, as native code looks it up.
    static constexpr const char* WindowText = "KorvaneCommonControlsHost";
    static constexpr int ControlId = 0xFFFF;
    // Posted to the helper to let the focus leave the child; wParam 1 asks for the previous element.
    static constexpr win::UINT TabOutRequestMessage = win::WM_USER + 1;

    explicit HwndHostingHelperWnd(QWidget* parent = nullptr);
    ~HwndHostingHelperWnd() override;

    // Makes the helper's native window under `parent`; its handle (the same on later calls).
    win::HWND Create(win::HWND parent);
    win::HWND Hwnd() const { return m_hwnd; }

    // The one hosted child; its key presses pass through the helper from now on.
    void SetSingleChildWindow(win::HWND child);
    win::HWND SingleChildWindow() const { return m_child; }
    void SetKeyboardInputSite(std::shared_ptr<HostedKeyboardInputSite> site);
    void SetHostedChildNotifyHandler(std::shared_ptr<IHostedChildNotifyHandler> handler);
    void SetHostedChildForwardedMessageHandler(std::shared_ptr<IHostedChildForwardedMessageHandler> handler);
    // What the hosting element makes of a key message first; true when it used it.
    void SetTranslateAccelerator(std::function<bool(const win::MSG&)> translate);

    // The focus comes in by keyboard: it goes to the child, and the tab-into flag is set.
    void TabIntoRequest();
    bool IsTabInto() const { return m_tabInto; }
    // Hands a message to the forwarded-message handler, when there is one.
    void ForwardMessageToChildWindow(win::UINT message, win::WPARAM wParam, win::LPARAM lParam);

    // A message inside the child before the child gets it. A Tab key press is swallowed and a tab-out
    // request posted to the helper, carrying the press's own Shift state; true when swallowed.
    bool PreTranslateMessage(const win::MSG& message, bool shiftDown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    win::LRESULT WindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
    win::LRESULT OnTabOutRequest(win::WPARAM wParam, win::LPARAM lParam);
    void OnSize(int width, int height);
    win::LRESULT OnCommand(win::WPARAM wParam, win::LPARAM lParam);
    void Watch(QWidget* widget);

    win::HWND m_hwnd = nullptr;
    win::HWND m_child = nullptr;
    std::shared_ptr<HostedKeyboardInputSite> m_site;
    bool m_tabInto = false;
    std::shared_ptr<IHostedChildNotifyHandler> m_notifyHandler;
    std::shared_ptr<IHostedChildForwardedMessageHandler> m_forwardHandler;
    std::function<bool(const win::MSG&)> m_translate;
};

} // namespace KorvaneWpfControls
