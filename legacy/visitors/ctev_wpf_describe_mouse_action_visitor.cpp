#include "legacy/visitors/ctev_wpf_describe_mouse_action_visitor.h"

#include "include/formloom/korwen_transfer_action_data.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include <QObject>

namespace KorvaneWpfControls {

CTevWpfDescribeMouseActionVisitor& CTevWpfDescribeMouseActionVisitor::instance() {
    static CTevWpfDescribeMouseActionVisitor visitor;
    return visitor;
}

bool CTevWpfDescribeMouseActionVisitor::Describe(QObject* sender, QEvent* event,
                                                 KORWEN_TransferActionData* record) {
    auto* control = dynamic_cast<ITevMaskeWpfControl*>(sender);
    if (!control || !record)
        return false;
    m_event = event;
    m_record = record;
    control->accept(*this);
    m_event = nullptr;
    m_record = nullptr;
    return record->Ablauf != 0 || record->Bereich != 0;
}

} // namespace KorvaneWpfControls
