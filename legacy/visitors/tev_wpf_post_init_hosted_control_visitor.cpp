/*
 * Runs the delayed initialisation of a hosted 3D view by double dispatch: the control accepts the
 * shared visitor, whose visit calls InitializeControl.
 */
#include "legacy/visitors/tev_wpf_post_init_hosted_control_visitor.h"

#include "controls/preview/wpf_uni_data_view_control.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include <utility>

namespace KorvaneWpfControls {

TevWpfPostInitHostedControlVisitor& TevWpfPostInitHostedControlVisitor::instance() {
    static TevWpfPostInitHostedControlVisitor visitor;
    return visitor;
}

void TevWpfPostInitHostedControlVisitor::HostedControlsPostInitialize(ITevMaskeWpfControl* control,
                                                                      WpfControlInitObjectPtr initObject) {
    // Stored before the dispatch and also for a null control, so each call replaces the previous
    // call's object.
    m_initObject = std::move(initObject);
    if (control)
        control->accept(*this);
}

void TevWpfPostInitHostedControlVisitor::visit(KorvaneWpfHostedControls::WpfUniDataViewControl& control) {
    control.InitializeControl();
}

} // namespace KorvaneWpfControls
