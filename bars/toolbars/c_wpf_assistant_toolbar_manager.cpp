#include "bars/toolbars/c_wpf_assistant_toolbar_manager.h"

#include "bars/toolbars/assistant_toolbar.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"

namespace {

// Published with the host's interface manager while Formloom is loaded; every acquisition makes a new
// manager.
VQ_InterfaceManager::CObjFactory<CWPFAssistantToolbarManager, OBJID_WpfAssistantToolbar>
    CWPFAssistantToolbarManager_Factory;

} // namespace

KorvaneWpfControls::WpfToolbar*
CWPFAssistantToolbarManager::CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                           ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) {
    return new KorvaneWpfControls::AssistantToolbar(parentHwnd, vpane, zoomStackWrapper);
}
