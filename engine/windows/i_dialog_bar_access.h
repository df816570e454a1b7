#pragma once

#include "include/formloom/formloom_export.h"

class QAbstractButton;

namespace KorvaneWpfControls {

class KorvaneDialog;

// How the base dialog reaches the standard dialog bar, which lives in a higher room. The bar's room
// installs an implementation; without one a dialog has no bar.
class FORMLOOM_EXPORT IDialogBarAccess {
public:
    virtual ~IDialogBarAccess();
    // The OK button of the dialog's bar when the bar shows one; null otherwise.
    virtual QAbstractButton* ShownOkButton(KorvaneDialog& dialog) = 0;
    // Asks the dialog's bar to focus its default button; false when the dialog has no bar.
    virtual bool FocusDefaultButton(KorvaneDialog& dialog) = 0;

    // The installed access or null. The caller keeps ownership.
    static IDialogBarAccess* Current();
    static void Install(IDialogBarAccess* access);
};

} // namespace KorvaneWpfControls
