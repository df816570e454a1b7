#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/forwarders/mask_item_access.h"

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// How the forwarders' attribute exchange reaches controls of a mask: through the control's own mask
// window, set-state records by the window's update and the value and text queries by the window's hooks.
// Installed when the first mask window is made.
class MaskWindowItemAccess : public NativeCallForwarders::IMaskItemAccess {
public:
    bool UpdateControl(QWidget& control, KORWEN_DlgItemTemplate& record) override;
    double GetItemValue(QWidget& control) override;
    QString GetItemText(QWidget& control) override;

    // The mask window the control stands in; null when none.
    static CTevMaskeWpfWindow* WindowOf(QWidget& control);
    // Installs the access once; a later installation by someone else stays.
    static void EnsureInstalled();
};

} // namespace KorvaneWpfControls
