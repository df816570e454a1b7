#pragma once

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "include/formloom/formloom_export.h"

namespace WpfGuiHelpers {

// What a view model may ask of the dialog bar that shows its buttons.
class FORMLOOM_EXPORT IKorvaneStandardDialogBarAdapter {
public:
    virtual ~IKorvaneStandardDialogBarAdapter();
    // Asks the view model again which buttons to show, rename and decorate.
    virtual void RequeryButtonsVisibility() = 0;
    // Asks the view model again which buttons to disable.
    virtual void RequeryButtonsEnabling() = 0;
    // Reports a click of `type` as if the user had pressed the button.
    virtual void InvokeButtonClick(KorvaneWpfControls::SDBButtonType type) = 0;
};

} // namespace WpfGuiHelpers
