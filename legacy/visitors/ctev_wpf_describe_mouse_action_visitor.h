#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

class KORWEN_TransferActionData;
class QEvent;
class QObject;

namespace KorvaneWpfControls {

// Completes the action record of a user action with what only the event and the control's class know
// (the chosen entry, the scroll value), or wipes it when the event must not count. One instance serves
// the process; GUI thread only, never nested.
class FORMLOOM_EXPORT CTevWpfDescribeMouseActionVisitor : public ITevMaskeWpfVisitor {
public:
    static CTevWpfDescribeMouseActionVisitor& instance();

    // Completes `record` for an event the sender raised. False when the sender is no legacy control, or
    // when the record names no control afterwards (it was wiped).
    bool Describe(QObject* sender, QEvent* event, KORWEN_TransferActionData* record);

    void visit(KorvaneTabControl& control) override;
    void visit(KorvaneComboBox& control) override;
    void visit(KorvaneColorComboBox& control) override;
    void visit(KorvaneLineThicknessComboBox& control) override;
    void visit(KorvaneLineTypeComboBox& control) override;
    void visit(KorvaneFillingComboBox& control) override;
    void visit(KorvaneHatchingComboBox& control) override;
    void visit(KorvanePatternComboBox& control) override;
    void visit(KorvaneListBox& control) override;
    void visit(KorvaneSlider& control) override;
    void visit(KorvaneScrollBar& control) override;

private:
    CTevWpfDescribeMouseActionVisitor() = default;
    QEvent* m_event = nullptr;
    KORWEN_TransferActionData* m_record = nullptr;
};

} // namespace KorvaneWpfControls
