#pragma once

#include "bars/toolbars/hwnd_source_wrapper.h"
#include "include/formloom/formloom_export.h"
#include "include/tevkor/view_panes.h"
#include "platform/ui/stack_panel.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace KorvaneWpfControls {

// The child window of a model view pane that shows a toolbar strip along the pane's top or bottom edge.
// It belongs to the pane's widget, which outlives the managers that drive it. Once the pane's window is
// destroyed the toolbar has no window for good.
class FORMLOOM_EXPORT MDIToolbar : public QObject {
    Q_OBJECT
public:
    MDIToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
               ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper);
    ~MDIToolbar() override;

    // Shows the strip, making its window on the first call.
    virtual void Show(int horizMargin, int vertMargin, int nearToEdge);
    // Moves the strip to the parent's current size and adjusts where its drop-downs open.
    virtual void Reposition(int horizMargin, int vertMargin, int nearToEdge);
    virtual void Hide();
    // True while the window exists and is visible.
    virtual bool IsShown() const;
    // The window's screen rectangle, physical pixels; empty without a window.
    win::RECT GetToolbarRect() const;
    // The strip's rectangle in the client rectangle `frameRect`.
    virtual win::RECT CalculateToolbarRect(const win::RECT& frameRect, int horizMargin, int vertMargin,
                                           int nearToEdge) const;
    // Destroys the window and forgets the wrapper.
    void Dispose();

    // The pane's window, the pane and its zoom stack, as given.
    win::HWND ParentHwnd() const { return m_ParentHwnd; }
    ViewPanes::IVPane* VPane() const { return m_VPane; }
    // The window's handle; null without one.
    win::HWND ToolbarHwnd() const;
    // The widget shown in the window.
    QWidget* RootVisual() const { return m_Visual; }

protected:
    // Sees the window's messages first; never marks one handled.
    virtual win::LRESULT MessageHook(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                     win::LPARAM lParam);
    virtual void CreateToolbarWindow(int horizMargin, int vertMargin, int nearToEdge);
    virtual void AdjustDropDowns(int nearToEdge);
    // Runs when the window is destroyed.
    virtual void CleanUp();
    // The parent's client rectangle, physical pixels.
    win::RECT ParentClientRect() const;
    // The parent window's widget; null for a window without one.
    QWidget* ParentWidget() const;
    void SetRootVisual(QWidget* visual);

    std::unique_ptr<HwndSourceWrapper> m_HwndSource;
    QPointer<QWidget> m_Visual;
    QPointer<ui::StackPanel> m_RightCustomPanel;
    win::HWND m_ParentHwnd = nullptr;
    ViewPanes::IVPane* m_VPane = nullptr;
    ViewPanes::IVPaneZoomStackWrapper* m_ZoomStackWrapper = nullptr;
};

} // namespace KorvaneWpfControls
