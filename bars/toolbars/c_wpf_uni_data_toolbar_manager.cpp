#include "bars/toolbars/c_wpf_uni_data_toolbar_manager.h"

#include "bars/toolbars/uni_data_view_toolbar.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"

namespace {

// Published with the host's interface manager while Formloom is loaded; every acquisition makes a new
// manager.
VQ_InterfaceManager::CObjFactory<CWPFUniDataToolbarManager, OBJID_WpfUniDataToolbar>
    CWPFUniDataToolbarManager_Factory;

} // namespace

KorvaneWpfControls::WpfToolbar*
CWPFUniDataToolbarManager::CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                         ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) {
    return new KorvaneWpfControls::UniDataViewToolbar(parentHwnd, vpane, zoomStackWrapper);
}
