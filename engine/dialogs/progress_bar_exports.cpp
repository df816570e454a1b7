#include "include/formloom/welcome_and_progress_exports.h"

#include "legacy/forwarders/zuvadu_vadovezer_binder.h"

namespace {

CZuvaduVadovezerBinder& Binder() {
    return CZuvaduVadovezerBinder::instance();
}

} // namespace

// The exported signatures are the ones modules are built against: text travels by value.
// NOLINTBEGIN(performance-unnecessary-value-param)
extern "C" {

bool StartWPFProgressBar(int numberOfSteps, int& progressBarId, std::wstring detailInformations,
                         std::wstring progressBarTitle, bool canBeCanceled, bool startImmediately) {
    // The library's order: the detail text comes before the id, the title after it.
    return Binder().Progress_StartProgressBar(numberOfSteps, detailInformations, progressBarId,
                                              progressBarTitle, canBeCanceled, startImmediately);
}

bool StepWPFProgressBar(int step, int progressBarId, std::wstring detailInformations) {
    return Binder().Progress_MakeStep(step, progressBarId, detailInformations);
}

bool DestroyWPFProgressBar(int progressBarId) {
    return Binder().Progress_DestroyProgressBar(progressBarId);
}

void* GetWPFPProgressbarHwnd() {
    return Binder().Progress_GetProgressbarHwnd();
}

bool SetWPFPProgressBarAdditionalInfo(std::wstring detailInformations, int& progressBarID) {
    return Binder().Progress_ProgressBarAdditionalInfo(detailInformations, progressBarID);
}

bool ResetWPFProgressBarResetProgressBar(int numberOfSteps, int progressBarID,
                                         std::wstring detailInformations, bool canBeCanceled,
                                         std::wstring newTitle) {
    return Binder().Progress_ResetProgressBar(numberOfSteps, progressBarID, detailInformations, canBeCanceled,
                                              newTitle);
}

} // extern "C"
// NOLINTEND(performance-unnecessary-value-param)
