/*
 * Supplies the manager whose strip carries an exposure value. CreateToolbar makes the
 * TopCoreViewToolbar that the inherited Init stores, and the exposure methods cast the stored
 * strip back to that class.
 */
#include "bars/toolbars/c_wpf_top_core_toolbar_manager.h"

#include "bars/toolbars/top_core_view_toolbar.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"

namespace {

// Published with the host's interface manager while Formloom is loaded; every acquisition makes a new
// manager.
VQ_InterfaceManager::CObjFactory<CWPFTopCoreToolbarManager, OBJID_WpfTopCoreToolbar>
    CWPFTopCoreToolbarManager_Factory;

} // namespace

double CWPFTopCoreToolbarManager::GetExposure() {
    // Null results from a missing strip as well as from one of another class; both end in 0.0.
    const auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(Toolbar());
    return toolbar ? toolbar->GetExposureValue() : 0.0;
}

// A value given before Init is not remembered.
void CWPFTopCoreToolbarManager::SetExposure(double value) {
    if (auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(Toolbar()))
        toolbar->SetExposureValue(value);
}

KorvaneWpfControls::WpfToolbar*
CWPFTopCoreToolbarManager::CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                         ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) {
    return new KorvaneWpfControls::TopCoreViewToolbar(parentHwnd, vpane, zoomStackWrapper);
}
