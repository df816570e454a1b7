#include "legacy/visitors/ctev_wpf_update_control_visitor.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "legacy/model/tev_maske_wpf_control.h"

namespace KorvaneWpfControls {

namespace {
// Plain: the guard is opened and closed on the GUI thread only.
int g_visitsInProgress = 0;
} // namespace

struct CTevWpfUpdateControlVisitor::Private {
    // The record being applied; a copy, so that a nested update cannot free what this one reads.
    KORWEN_DlgItemTemplate item;
};

CTevWpfUpdateControlVisitor::VisitInProgressGuard::VisitInProgressGuard() {
    ++g_visitsInProgress;
}

CTevWpfUpdateControlVisitor::VisitInProgressGuard::~VisitInProgressGuard() {
    --g_visitsInProgress;
}

bool CTevWpfUpdateControlVisitor::VisitInProgressGuard::IsVisitInProgress() {
    return g_visitsInProgress > 0;
}

CTevWpfUpdateControlVisitor::CTevWpfUpdateControlVisitor() : d(std::make_unique<Private>()) {}

CTevWpfUpdateControlVisitor::~CTevWpfUpdateControlVisitor() = default;

CTevWpfUpdateControlVisitor& CTevWpfUpdateControlVisitor::instance() {
    static CTevWpfUpdateControlVisitor visitor;
    return visitor;
}

bool CTevWpfUpdateControlVisitor::IsVisitInProgressCurrently() {
    return VisitInProgressGuard::IsVisitInProgress();
}

void CTevWpfUpdateControlVisitor::UpdateControl(const KORWEN_DlgItemTemplate* item) {
    const VisitInProgressGuard guard;
    if (!item)
        return;
    d->item = *item;
    QObject* control = CTevMaskeWpfWindow::GetLogicalTreeNode(d->item.Ablauf, d->item.Bereich);
    if (auto* legacy = dynamic_cast<ITevMaskeWpfControl*>(control))
        legacy->accept(*this);
}

} // namespace KorvaneWpfControls
