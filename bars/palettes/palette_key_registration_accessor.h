#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/palette_key_registration.h"

class QObject;

namespace WpfGuiHelpers {

// The host's view of palette key handling, published under OBJID_PaletteKeyRegistration. Decides from the
// focused control first (text boxes, lists and controls that claim a key keep it), then asks the palettes'
// registered handlers.
class FORMLOOM_EXPORT PaletteKeyRegistrationAccessor : public IPaletteKeyRegistration {
public:
    int HandleKeyDown(unsigned int keyId) override;
    // Whether a control's own answer exists for the key: true or false from a control that says whether it
    // wants keys (edit boxes, combos), no value from any other object.
    static int AskWantsKeyDown(QObject* control, unsigned keyId);
};

} // namespace WpfGuiHelpers
