#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/native_dialog_starter.h"

namespace KorvaneWpfControls {

// Runs the host's colour dialog for the current document.
class FORMLOOM_EXPORT ColorPickerDialogStarter : public NativeDialogStarter {
public:
    // The colour number shown first, the dialog's menu-lock code and whether taking over is offered.
    ColorPickerDialogStarter(int defaultColor, int menuLockType, bool useOvertake);
    ~ColorPickerDialogStarter() override;

    // The chosen colour number after an accepted dialog; the default colour before.
    int SelectedColor = 0;

protected:
    // False without property manager, document data or export object, and when no colour was chosen.
    bool ShowDialogImpl() override;

private:
    int m_defaultColor = 0;
    int m_menuLockType = -1;
    bool m_useOvertake = false;
};

} // namespace KorvaneWpfControls
