#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <memory>

class KORWEN_DlgItemTemplate;
class QWidget;

namespace NativeCallForwarders {

// What the attribute exchange needs of the mask window and the dialog manager, which live in rooms above
// the forwarders: applying a set-state record to a control, and the item value and text queries. The mask
// window installs it; without it the exchange neither applies nor reads anything.
class FORMLOOM_EXPORT IMaskItemAccess {
public:
    virtual ~IMaskItemAccess();

    // Applies the set-state record to the control through its mask window; false when the control lies
    // in no mask window.
    virtual bool UpdateControl(QWidget& control, KORWEN_DlgItemTemplate& record) = 0;
    // The item value query (state bit Value).
    virtual double GetItemValue(QWidget& control) = 0;
    // The item text query (state bit Text).
    virtual QString GetItemText(QWidget& control) = 0;
};

// Installs the access; returns the previous one. Null removes it.
FORMLOOM_EXPORT std::shared_ptr<IMaskItemAccess> SetMaskItemAccess(std::shared_ptr<IMaskItemAccess> access);
// The installed access, or null.
FORMLOOM_EXPORT std::shared_ptr<IMaskItemAccess> MaskItemAccess();

} // namespace NativeCallForwarders
