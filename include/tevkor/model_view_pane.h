#pragma once

#include "include/tevkor/model_view_state.h"
#include "include/tevkor/tevkor_export.h"
#include "include/tevkor/view_panes.h"

#include <QWidget>

#include <memory>

class ITevWpfToolbar;

namespace ViewPanes {

// A model view pane of the host: it draws the sample building in its view and has a native window whose
// WM_COMMAND carries the view commands of its toolbar strip. After each command the strip is brought in
// step with the view.
class TEVKOR_EXPORT ModelViewPane : public QWidget,
                                    public IVPane,
                                    public IVPaneView,
                                    public IVPaneZoomStackWrapper,
                                    public CZoomStack {
    Q_OBJECT
public:
    explicit ModelViewPane(QWidget* parent = nullptr, int viewId = 1, int paneKind = 0);
    // Destroys the native window first, as the host's panes do, so that child windows see WM_DESTROY.
    ~ModelViewPane() override;

    // The pane's native window.
    win::HWND Hwnd() const;
    // The strip that this pane drives (not owned), along the edge `nearToEdge` (12: the top); null for none.
    void AttachToolbar(ITevWpfToolbar* toolbar, int nearToEdge = 12);
    ITevWpfToolbar* Toolbar() const;
    // The view.
    const ModelViewState& State() const;
    void SetState(const ModelViewState& state);
    // True while the strip reports holding the keyboard focus.
    bool ToolbarHasFocus() const;
    void SetToolbarHasFocus(bool focus);
    // The section shown, as the section service sets it.
    void ShowSection(int sectionId, int sectionTbNr);

    // IVPane
    int GetPaneKind() const override;
    int GetNavigationKind() const override;
    IVPaneView* GetView() const override;
    double GetDisplayScale() const override;
    // IVPaneView
    void GetViewId(int& viewId) const override;
    void GetProjection(int& projection) const override;
    void GetSectionKey(int& key) const override;
    int GetDisplayMode() const override;
    bool IsCameraLocked() const override;
    int GetCurrentSectionId() const override;
    int GetCurrentSectionTbNr() const override;
    int GetRenderTypeIndex() const override;
    bool IsGridShown() const override;
    double GetExposure() const override;
    // IVPaneZoomStackWrapper
    CZoomStack* GetZoomStack() const override;
    // CZoomStack
    int IsPrevious() const override;
    int IsNext() const override;

Q_SIGNALS:
    // The view changed through a command.
    void ViewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    win::LRESULT WindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
    struct Private;
    std::unique_ptr<Private> d;
};

// The view panes of the host: the content service, the sections of the sample building and the grid
// snap, over every live ModelViewPane.
class TEVKOR_EXPORT ModelViewPanesHost final : public IVPanesHost {
public:
    ModelViewPanesHost();
    ~ModelViewPanesHost() override;
    // The host's instance.
    static ModelViewPanesHost& Instance();

    IVPaneContentService* GetContentService() override;
    IGridMode* GetGridMode() override;
    // The strip's focus reports (WM_COPYDATA, data word 1099) reach the pane of the view id.
    void DispatchViewMessage(const win::MSG& message, int viewId) override;
    // Whether the grid snap is on.
    void SetGridSnap(bool on);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ViewPanes
