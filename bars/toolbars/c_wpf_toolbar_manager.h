#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/wpf_toolbar.h"

#include <QPointer>

namespace KorvaneWpfControls {
class WpfToolbar;
}

// The native toolbar manager that host view code obtains by object id. It makes the strip of its kind in
// Init and forwards every other operation to it; without a strip it answers false, 0, 0.0 or an empty
// rectangle. The strip belongs to the pane's window, which outlives the manager; a strip whose window has
// no widget has no other owner, so the manager deletes it.
class FORMLOOM_EXPORT CWPFToolbarManager : public ITevWpfToolbar {
public:
    CWPFToolbarManager() = default;
    ~CWPFToolbarManager() override;
    CWPFToolbarManager(const CWPFToolbarManager&) = delete;
    CWPFToolbarManager& operator=(const CWPFToolbarManager&) = delete;

    // Makes a new strip; the one held before is disposed of, so that it no longer shows or posts.
    void Init(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
              ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) override;
    void Show(int horizMargin, int vertMargin, int nearToEdge) const override;
    void Reposition(int horizMargin, int vertMargin, int nearToEdge) const override;
    bool IsShown() const override;
    void Hide() override;
    void UpdateToolbarProperties(ViewPanes::IVPane* containingVPane) override;
    win::RECT GetToolbarRect() override;
    win::RECT GetProjectionsPopupRect() const override;
    void SetToolbarProjection(int projection) override;
    void SetToolbarButtonVisible(int buttonType, bool visible) override;
    void SetToolbarButtonStatus(int buttonType, bool checked) override;
    bool GetToolbarButtonStatus(int buttonType) override;
    void SetToggleButtonEnabled(int buttonType, bool enabled) override;
    void SetToolbarMappedControlEnabled(ViewPanes::KorvtopResourceIDMapper::MappedResourceID mappedControlID,
                                        bool enabled) override;
    int GetPopupHeight() override;
    int GetPopupWidth() override;
    int GetRenderType() override;
    double GetDisplayScale() override;
    void SetRenderType(int value) override;
    void SetDisplayScale(double value) override;
    bool GetComboOpened() override;
    void AddComboBoxItem(int comboType, const wchar_t* item) override;
    void RemoveComboBoxItemAt(int comboType, int itemIndex) override;
    void RemoveComboBoxItems(int comboType) override;
    void IsPlanPlotMode(bool value) override;
    void InitScales() override;
    void InitRenderTypes(bool bModifiable, bool bAnimation, bool bEnableRTrendererItems) override;
    // Nothing for null; an empty vector gives the strip an empty list.
    void InitLayouts(const std::vector<std::wstring>* layouts) override;
    void SetCurrentSection(int archSectionID, int archSectionTBNumber) override;
    double GetExposure() override;
    void SetExposure(double value) override;
    void SetNavigationModeTooltip() const override;

    // The strip held; null before Init or once it is gone.
    KorvaneWpfControls::WpfToolbar* Toolbar() const { return m_toolbar; }

protected:
    // The strip of this manager's kind; the base manager makes none.
    virtual KorvaneWpfControls::WpfToolbar*
    CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                  ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper);

private:
    void Release();
    QPointer<KorvaneWpfControls::WpfToolbar> m_toolbar;
};

// The manager of the main model views' strip, with the exposure.
class FORMLOOM_EXPORT CWPFTopCoreToolbarManager final : public CWPFToolbarManager {
public:
    double GetExposure() override;
    void SetExposure(double value) override;

protected:
    KorvaneWpfControls::WpfToolbar*
    CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                  ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) override;
};

// The manager of the data preview views' strip.
class FORMLOOM_EXPORT CWPFUniDataToolbarManager final : public CWPFToolbarManager {
protected:
    KorvaneWpfControls::WpfToolbar*
    CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                  ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) override;
};

// The manager of the assistant views' strip.
class FORMLOOM_EXPORT CWPFAssistantToolbarManager final : public CWPFToolbarManager {
protected:
    KorvaneWpfControls::WpfToolbar*
    CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                  ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) override;
};
