#pragma once

#include "bars/toolbars/wpf_toolbar.h"

namespace KorvaneWpfControls {

// The strip of an assistant view: zoom, interaction and a few display toggles.
class AssistantToolbar : public WpfToolbar {
    Q_OBJECT
public:
    AssistantToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                     ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper);

    void Show(int horizMargin, int vertMargin, int nearToEdge) override;
    void UpdateToolbarProperties(ViewPanes::IVPane* containingVPane) override;
    // Navigation does not apply here (nor do sections, which the base ignores).
    void SetNavigationModeTooltip() override;

private:
    void OnStatusChanged(const ControlKit::StatusEventArgs& args);
};

} // namespace KorvaneWpfControls
