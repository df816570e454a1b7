#pragma once

#include "engine/windows/hosted_child_handlers.h"
#include "engine/windows/i_requires_common_control_init.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/event.h"
#include "platform/ui/framework_element.h"
#include "platform/win/types.h"

#include <QWidget>

#include <memory>

namespace KorvaneWpfControls {

class HwndHostingHelperWnd;

// An element that hosts a native window. When it first shows (or is asked to) it makes a helper window
// inside itself and lets the subclass create the real native child inside the helper; the helper keeps the
// child as large as the element, follows the element's enabled state and moves the focus in and out of the
// child with Tab. Then RequireCommonControlInit is raised. GUI thread only.
class FORMLOOM_EXPORT Win32BasicHostedWindow : public QWidget,
                                               public ui::FrameworkElement,
                                               public IRequiresCommonControlInit {
    Q_OBJECT
public:
    explicit Win32BasicHostedWindow(QWidget* parent = nullptr);
    ~Win32BasicHostedWindow() override;

    // Builds the helper and the native child now, unless built already; the helper's handle.
    win::HWND BuildWindowCore();
    // The helper's handle and the child's, null until built.
    win::HWND Handle() const;
    win::HWND HostedChild() const { return m_child; }
    HwndHostingHelperWnd* Helper() const { return m_helper.get(); }

    // Whether a design tool shows the element (ui::DesignerProperties): the helper then carries the
    // design-time description as its text and holds the design-time picture, stretched, instead of the native
    // child.
    bool IsInDesignMode() const;

    // Gives the keyboard focus to the child when it is a window.
    void SetFocusToChild();

    // Raised once the native child exists (sender: this element).
    ui::Event<>& RequireCommonControlInit() override { return m_requireCommonControlInit; }

    // WPF's keyboard sink: the focus comes in by keyboard; true when the child took it.
    bool Hosted_TabInto();
    // A key message inside the child before the child gets it: while a modal dialog runs the arrow, Home
    // and End keys are handed to the child (unless directional navigation is allowed); true when handled.
    bool Hosted_TranslateAccelerator(const win::MSG& message);

protected:
    // Creates the native child inside `parent` with the given pixel size; its handle, or null.
    virtual win::HWND createHostedWindow(int width, int height, win::HWND parent) = 0;
    // What a design tool shows in place of the child: a text, and the name of a picture among the
    // framework's embedded resources (empty for none).
    virtual QString getDesignTimeDescription() const = 0;
    virtual QString getDesignTimeImageResource() const = 0;
    // The handler of the child's commands; none by default.
    virtual std::shared_ptr<IHostedChildNotifyHandler> getHostedChildNotifyHandler();
    // The receiver of forwarded key messages; by default they are sent to the child.
    virtual std::shared_ptr<IHostedChildForwardedMessageHandler> getHostedChildForwardedMessageHandler();
    // Whether the arrow keys may move the focus in modal dialogs instead of going to the child.
    virtual bool isWpfDirectionalNavigationAllowed() const { return false; }

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void OnInitialized() override;

private:
    win::HWND BuildDesignTimeWindow(win::HWND parent);
    void ApplyEnabledState();

    std::unique_ptr<HwndHostingHelperWnd> m_helper;
    win::HWND m_child = nullptr;
    ui::Event<> m_requireCommonControlInit;
};

} // namespace KorvaneWpfControls
