#pragma once

#include "engine/windows/ctev_maske_wpf_window.h"

namespace Window_610_1 {

// Mask 610/1 (window openings), converted ahead of time and compiled: the class reads its own embedded
// XAML when it is constructed.
class Window_610_1_Window : public KorvaneWpfControls::CTevMaskeWpfWindow {
    Q_OBJECT
public:
    Window_610_1_Window();

    // Applies the class's XAML to this window.
    void InitializeComponent();
};

} // namespace Window_610_1
