#pragma once

#include "include/formloom/focus_distributor.h"
#include "include/formloom/formloom_export.h"

namespace WpfGuiHelpers {

// The host's view of the focus distributor, published under OBJID_FocusDistributor. It keeps no state:
// every instance forwards to the one distributor.
class FocusDistributorAccessor : public IFocusDistributor {
public:
    bool SetFocus() override;
    void SetFocusForLibrariesPalettesOneShot() override;
};

} // namespace WpfGuiHelpers
