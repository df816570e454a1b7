#pragma once

#include "bars/toolbars/wpf_toolbar.h"

#include <optional>

namespace SectionSelection {
class ISectionSelection;
}

namespace KorvaneWpfControls {

class KorvaneEditBox;

// The strip of the host's main model views. It keeps itself in step with the pane (enabled and checked
// commands, the buttons of the display mode, scale, render type, sections and exposure), turns every user
// action into a command for the pane's window or an event of the host's callback centre, tells the host
// when it gains or loses the keyboard focus, and carries an exposure spin box at its right end.
class FORMLOOM_EXPORT TopCoreViewToolbar : public WpfToolbar {
    Q_OBJECT
public:
    // Section ids of the selector's special entries.
    static constexpr int SectionOffId = 0;
    static constexpr int SectionSeparatorId = 0;
    static constexpr int SectionSelectByInteractorId = -1;

    TopCoreViewToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                       ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper);
    ~TopCoreViewToolbar() override;

    void Show(int horizMargin, int vertMargin, int nearToEdge) override;
    // Does nothing while a drop-down is open or the strip holds the keyboard focus, so that the user's
    // choice is not overwritten.
    void UpdateToolbarProperties(ViewPanes::IVPane* containingVPane) override;
    // Refills the section selector from the host's section service and shows the section.
    void SetCurrentSection(int archSectionID, int archSectionTBNumber) override;
    void SetNavigationModeTooltip() override;

    double GetExposureValue() const { return m_Exposure; }
    // Stores and shows a new exposure.
    void SetExposureValue(double value);
    // The section shown.
    int CurrentArchSectionId() const { return m_CurrentArchSectionId; }
    // The exposure spin box; null once it is gone.
    KorvaneEditBox* ExposureSpin() const;

protected:
    win::LRESULT MessageHook(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                             win::LPARAM lParam) override;

private:
    void OnStatusChanged(const ControlKit::StatusEventArgs& args);
    void OnSectionSelected(const ControlKit::SectionDescription* chosen);
    void ChangeExposure(bool rounding, bool up);
    bool HasFocus() const;
    // Posts unless the host's main window waits for a help click.
    void PostUnlessHelpMode(int eventId) const;

    QPointer<KorvaneEditBox> m_ExposureSpin;
    SectionSelection::ISectionSelection* m_pSectionSelection = nullptr;
    int m_CurrentArchSectionId = 0;
    double m_Exposure = 0.0;
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
