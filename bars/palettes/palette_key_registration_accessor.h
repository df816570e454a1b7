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
    // A control's own answer for the key: 1 (keeps it) or 0 from an IWantsKeyDown, an edit box or a combo;
    // -1 from any other object.
    static int AskWantsKeyDown(QObject* control, unsigned keyId);
};

} // namespace WpfGuiHelpers
