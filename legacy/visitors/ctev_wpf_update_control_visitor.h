#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include <memory>

class KORWEN_DlgItemTemplate;

namespace KorvaneWpfControls {

// Applies a set-state record of legacy dialog code to the control it names: the general state (visibility,
// enabling, internal value, raw picture data) and then what the command means to the control's class and
// to its model. One instance serves the process; GUI thread only.
class FORMLOOM_EXPORT CTevWpfUpdateControlVisitor : public ITevMaskeWpfVisitor {
public:
    // Counts the updates running, so that controls can tell a change made by native code from a user's.
    class FORMLOOM_EXPORT VisitInProgressGuard {
    public:
        VisitInProgressGuard();
        ~VisitInProgressGuard();
        VisitInProgressGuard(const VisitInProgressGuard&) = delete;
        VisitInProgressGuard& operator=(const VisitInProgressGuard&) = delete;
        // True while any guard is open.
        static bool IsVisitInProgress();
    };

    static CTevWpfUpdateControlVisitor& instance();
    ~CTevWpfUpdateControlVisitor() override;

    // Finds the control of the record's (Ablauf, Bereich) in the top mask window and applies the record.
    // A null record, or one naming no control, changes nothing.
    void UpdateControl(const KORWEN_DlgItemTemplate* item);
    // True while any update runs; controls then report no selection change to legacy code.
    static bool IsVisitInProgressCurrently();

private:
    CTevWpfUpdateControlVisitor();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
