#pragma once

class QObject;

namespace KorvaneWpfControls {

// Passes a control's click to the framework's button handler (a report to the top legacy mask window
// when the control lives in one).
void ReportClick(QObject* sender);
// Passes a right-button release as a context-menu action.
void ReportRightButtonUp(QObject* sender);

} // namespace KorvaneWpfControls
