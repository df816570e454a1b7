#pragma once

#include "include/tevkor/view_panes.h"
#include "platform/win/types.h"

#include <string>
#include <vector>

// The host's interface of a model view's toolbar strip, as the framework's toolbar managers implement it.
// Native view code obtains one by object id, calls Init once with its pane, and then drives it; the strip
// sends the user's choices to the pane's window as WM_COMMAND. A manager that holds no strip answers
// every query with false, 0, 0.0 or an empty rectangle.
class ITevWpfToolbar {
public:
    virtual ~ITevWpfToolbar() = default;
    // Creates the strip for the pane's window; a second call replaces the strip held before.
    virtual void Init(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                      ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) = 0;
    // Shows the strip along an edge of the pane (nearToEdge 12: the top, otherwise the bottom).
    virtual void Show(int horizMargin, int vertMargin, int nearToEdge) const = 0;
    // Moves the strip to the pane's current size.
    virtual void Reposition(int horizMargin, int vertMargin, int nearToEdge) const = 0;
    virtual bool IsShown() const = 0;
    virtual void Hide() = 0;
    // Brings the strip's buttons in step with the pane.
    virtual void UpdateToolbarProperties(ViewPanes::IVPane* containingVPane) = 0;
    // The strip's screen rectangle, physical pixels.
    virtual win::RECT GetToolbarRect() = 0;
    // Where the projections popup lies, screen coordinates.
    virtual win::RECT GetProjectionsPopupRect() const = 0;
    virtual void SetToolbarProjection(int projection) = 0;
    virtual void SetToolbarButtonVisible(int buttonType, bool visible) = 0;
    virtual void SetToolbarButtonStatus(int buttonType, bool checked) = 0;
    virtual bool GetToolbarButtonStatus(int buttonType) = 0;
    virtual void SetToggleButtonEnabled(int buttonType, bool enabled) = 0;
    virtual void
    SetToolbarMappedControlEnabled(ViewPanes::KorvtopResourceIDMapper::MappedResourceID mappedControlID,
                                   bool enabled) = 0;
    // The projections popup's size while it is open, physical pixels; 0 while closed.
    virtual int GetPopupHeight() = 0;
    virtual int GetPopupWidth() = 0;
    virtual int GetRenderType() = 0;
    virtual double GetDisplayScale() = 0;
    virtual void SetRenderType(int value) = 0;
    virtual void SetDisplayScale(double value) = 0;
    // True while one of the strip's drop-downs is open.
    virtual bool GetComboOpened() = 0;
    virtual void AddComboBoxItem(int comboType, const wchar_t* item) = 0;
    virtual void RemoveComboBoxItemAt(int comboType, int itemIndex) = 0;
    virtual void RemoveComboBoxItems(int comboType) = 0;
    virtual void IsPlanPlotMode(bool value) = 0;
    // Refills the display-scale drop-down from the host's scales.
    virtual void InitScales() = 0;
    virtual void InitRenderTypes(bool bModifiable, bool bAnimation, bool bEnableRTrendererItems) = 0;
    virtual void InitLayouts(const std::vector<std::wstring>* layouts) = 0;
    virtual void SetCurrentSection(int archSectionID, int archSectionTBNumber) = 0;
    // The exposure of the main view's strip; 0.0 for the other strips.
    virtual double GetExposure() = 0;
    virtual void SetExposure(double value) = 0;
    virtual void SetNavigationModeTooltip() const = 0;
};
