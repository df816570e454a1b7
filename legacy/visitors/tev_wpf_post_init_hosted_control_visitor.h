#pragma once

#include "engine/windows/wpf_control_init_object.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

// Initialises a control that hosts a native window once that window asks for its document context.
// One instance serves the process; GUI thread only.
class FORMLOOM_EXPORT TevWpfPostInitHostedControlVisitor : public ITevMaskeWpfVisitor {
public:
    static TevWpfPostInitHostedControlVisitor& instance();

    // Keeps the window's init object and visits the control; nothing for null.
    void HostedControlsPostInitialize(ITevMaskeWpfControl* control, WpfControlInitObjectPtr initObject);
    // A hosted 3D view initialises its native view.
    void visit(KorvaneWpfHostedControls::WpfUniDataViewControl& control) override;

private:
    TevWpfPostInitHostedControlVisitor() = default;
    WpfControlInitObjectPtr m_initObject;
};

} // namespace KorvaneWpfControls
