#pragma once

#include "bars/toolbars/c_wpf_toolbar_manager.h"

// The manager of the data preview views' strip.
class CWPFUniDataToolbarManager final : public CWPFToolbarManager {
protected:
    KorvaneWpfControls::WpfToolbar*
    CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                  ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) override;
};
