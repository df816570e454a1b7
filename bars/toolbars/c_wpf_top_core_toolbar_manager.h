#pragma once

#include "bars/toolbars/c_wpf_toolbar_manager.h"

// The manager of the main model views' strip, with the exposure.
class CWPFTopCoreToolbarManager final : public CWPFToolbarManager {
public:
    double GetExposure() override;
    void SetExposure(double value) override;

protected:
    KorvaneWpfControls::WpfToolbar*
    CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                  ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) override;
};
