#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_types.h"

#include <QString>

namespace KorvaneWpfControls {

class ITevMaskeWpfVisitor;

// What every control that can stand in a legacy mask offers legacy conversion. The mask window, its
// queries and its action records reach controls only through this; the control library implements it.
class FORMLOOM_EXPORT ITevMaskeWpfControl {
public:
    virtual ~ITevMaskeWpfControl();

    // Calls the visitor's visit for the control's own class; controls that take no visitor do nothing.
    virtual void accept(ITevMaskeWpfVisitor& visitor) = 0;
    // The control's current text, as the item-text query and the action records report it.
    virtual QString GetText() const = 0;
    // The legacy type number of the control.
    virtual KorWEN_TypeItem GetKorvaneType() const = 0;
};

} // namespace KorvaneWpfControls
