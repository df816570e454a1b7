#pragma once

#include "engine/windows/window_placement.h"
#include "include/formloom/formloom_export.h"
#include "include/tevkor/window_handle.h"
#include "services/persistence/i_persistent_placement_requests.h"

#include <QString>

#include <memory>

class QEvent;
class QObject;
class QWidget;

namespace ui {
class Window;
}

namespace KorvaneWpfControls {

class ITevMaskeWindow;

// The stack of open legacy mask windows, whose top is the current mask, and the frame and placement of
// every framework window. Created on first use; lives until the process ends, so nobody may delete it.
class FORMLOOM_EXPORT CWPFWindowHelper // NOLINT(cppcoreguidelines-virtual-class-destructor): never deleted
    : public WpfGuiPersistence::IPersistentPlacementRequests {
public:
    static CWPFWindowHelper& instance();

    // --- Window stack. Push and pop on the GUI thread; the queries from any thread.
    void Push(ITevMaskeWindow* window);
    // Records the native thread that drives the window, which is known only once its items are complete.
    void SetControllingThread(ITevMaskeWindow* window, unsigned threadId);
    // Removes the window wherever it stands.
    void Pop(ITevMaskeWindow* window);
    ITevMaskeWindow* GetTopWindow() const;
    // The top window for (0, 0); otherwise the first from the top with these numbers; null when none.
    ITevMaskeWindow* GetSpecificWindow(int tb, int folge) const;
    // The first window from the top that reports to the native thread `threadId`.
    ITevMaskeWindow* GetTopWindowOfThread(unsigned threadId) const;
    HWND GetTopWindowHandle() const;
    HWND GetSpecificWindowHandle(int tb, int folge) const;
    // The handle of the first visible window below the top; null when none.
    HWND GetParentOfTheTopWindowHandle() const;

    // --- Placement requests of the window-state store.
    void AddDeferredPersistentPositioningAndSizingRequest(ui::Window* window, double left, double top,
                                                          double width, double height) override;
    void RemoveDeferredPersistentPositioningAndSizingRequest(ui::Window* window) override;
    bool HasDeferredRequest(ui::Window* window) const;

    // Frame style, then placement. False for a null window or one without a native window yet.
    bool AdjustWindowToDialogStyle(ui::Window* window, bool visibleStyle);

    // --- Routing of control actions inside mask windows to the mask that holds them.
    // The mask window at the root of the control's logical tree; null when the root is no mask window.
    static ITevMaskeWindow* OwningMaskWindow(QObject* control);
    // The mask a control reports to: the one that holds it, else the top one.
    ITevMaskeWindow* ReportingMaskWindow(QObject* control) const;
    // True when the root of the control's logical tree is a mask window.
    static bool IsInsideMaskWindow(QObject* control);
    // Reports a click (or a mouse release, a tab change, a scroll) of a control inside a mask window to
    // that window.
    void OnBtnClick(QObject* sender, QEvent* args);
    // Reports a right-button release as a context-menu action.
    void OnMouseRightButtonUp(QObject* sender, QEvent* args);
    // Reports a movement of a scroll bar or slider.
    void OnScrollChanged(QObject* sender, QEvent* args);

    // The framework's private folder (host folder 29), ending in a backslash.
    static QString GetZuvaduVadovezerPrivateFolder();
    // An element showing the SVG drawing of a file or a text; null (after telling the user) when it cannot
    // be read. The caller owns the element.
    static std::unique_ptr<QWidget> ConvertSvgFileToXaml(const QString& path);
    static std::unique_ptr<QWidget> ConvertSvgStringToXaml(const QString& svg);

    // The placement input of a window now: its rectangle, the screens, the pointer, the request.
    static PlacementInput GatherPlacementInput(ui::Window* window, double left, double top, double width,
                                               double height);

private:
    CWPFWindowHelper();
    ~CWPFWindowHelper() override;
    void StartPlacement(ui::Window* window);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
