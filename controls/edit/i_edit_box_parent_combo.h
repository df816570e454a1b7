#pragma once

#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

class KorvaneEditBox;

// A combo box whose text part is an edit box. The box hands it every committed value that has no bound
// object to go to, so the combo's value and selection follow what the user typed.
class FORMLOOM_EXPORT IEditBoxParentCombo {
public:
    virtual ~IEditBoxParentCombo();
    // Takes the committed value of `part`; true when the combo took it.
    virtual bool TakeValueFromEditPart(KorvaneEditBox& part) = 0;
};

} // namespace KorvaneWpfControls
