#pragma once

#include "bars/toolbars/mdi_toolbar.h"
#include "include/tevkor/popup_toolbar.h"

#include <QStringList>

namespace KorvaneWpfControls {

// The operations every view toolbar shares: it shows the control kit's popup strip and forwards to it.
// Calls from a thread that does not own the strip do nothing; SetRenderType and SetDisplayScale still
// store their value first.
class FORMLOOM_EXPORT WpfToolbar : public MDIToolbar {
    Q_OBJECT
public:
    WpfToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
               ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper);
    ~WpfToolbar() override;

    // Repaints the strip; subclasses bring it in step with the pane.
    virtual void UpdateToolbarProperties(ViewPanes::IVPane* containingVPane);
    void SetToolbarProjection(int projection);
    void SetToolbarButtonVisible(int button, bool visible);
    void SetToolbarButtonStatus(int button, bool checked);
    bool GetToolbarButtonStatus(int button) const;
    void SetToggleButtonEnabled(int button, bool enabled);
    // Enables the button of a host command id; see ToolbarRules::MappedButtonOf.
    void SetToolbarMappedControlEnabled(ViewPanes::KorvtopResourceIDMapper::MappedResourceID id,
                                        bool enabled);
    void SetToggleButtonTooltip(int button, const QString& tooltip);
    // The projections popup's size while open, physical pixels.
    int GetProjectionsPopupHeight() const { return m_ProjectionsPopupHeight; }
    int GetProjectionsPopupWidth() const { return m_ProjectionsPopupWidth; }
    virtual win::RECT GetProjectionsPopupRect() const;
    int GetRenderType() const { return m_RenderType; }
    double GetDisplayScale() const { return m_DisplayScale; }
    void SetRenderType(int value);
    void SetDisplayScale(double value);
    bool GetComboOpened() const { return m_ComboOpened; }
    void AddComboBoxItem(int comboType, const wchar_t* item);
    void RemoveComboBoxItemAt(int comboType, int itemIndex);
    void RemoveComboBoxItems(int comboType);
    void IsPlanPlotMode(bool value) { m_IsPlanPlotMode = value; }
    // Refills the scales from the host's scale export; an empty list without one.
    virtual void InitScales();
    virtual void InitRenderTypes(bool bModifiable, bool bAnimation, bool bEnableRTrendererItems);
    void InitLayouts(const QStringList& layouts);
    virtual void SetCurrentSection(int archSectionID, int archSectionTBNumber);
    virtual void SetNavigationModeTooltip();

    // The strip; null once it is gone.
    ControlKit::WpfPopupWnd* Popup() const { return m_Popup; }

protected:
    // The command events of a button and of a status report.
    virtual int GetEventIdOfButton(int button) const;
    virtual int GetEventIdOfStatus(int status) const;
    virtual ControlKit::WpfPopupWnd* CreatePopupControl();
    void AdjustDropDowns(int nearToEdge) override;
    void CleanUp() override;
    // True when the calling thread owns the strip.
    bool OwnsPopup() const;
    // WM_COMMAND for an event to the pane's window: posted or sent; nothing when the event has no window id.
    void PostCommand(int eventId) const;
    void SendCommand(int eventId) const;
    // The host text of `textId`, at most 100 characters.
    static QString HostText(unsigned textId);
    // The popup sizes from the strip's projections popup.
    void TakeProjectionsPopupSize(bool open);

    int m_ProjectionsPopupHeight = 0;
    int m_ProjectionsPopupWidth = 0;
    int m_RenderType = 0;
    double m_DisplayScale = 0.0;
    bool m_ComboOpened = false;
    bool m_IsPlanPlotMode = false;
    QPointer<ControlKit::WpfPopupWnd> m_Popup;
};

} // namespace KorvaneWpfControls
