/*
 * Drives a host progress bar through a start, single steps and a release. The bar is made in the
 * constructor but started only by Begin, and each Step refreshes the cancel state that IsCanceled
 * reports.
 */
#include "interop/progress/progress_notifier_wrapper.h"

#include "legacy/forwarders/zuvadu_vadovezer_binder.h"

#include "include/tevkor/progress_and_messages.h"

IProgressNotifierWrapper::~IProgressNotifierWrapper() = default;

ProgressNotifierWrapper::ProgressNotifierWrapper(const QString& progressTitle, void* window)
    : m_progressTitle(progressTitle),
      _wpfProgressBar(CZuvaduVadovezerBinder::instance().Progress_CreateWpfProgressBar()) {
    (void)window;
}

ProgressNotifierWrapper::~ProgressNotifierWrapper() {
    ReleaseNativeResources();
}

void ProgressNotifierWrapper::Begin(int stepCount, int delay) {
    (void)delay;
    if (!_wpfProgressBar)
        return;
    const std::wstring caption = m_progressTitle.toStdWString();
    _wpfProgressBar->StartProgressbar(stepCount, caption, true, true);
}

void ProgressNotifierWrapper::Step(const QString& textValue) {
    if (!_wpfProgressBar)
        return;
    const std::wstring text = textValue.toStdWString();
    // MakeStep answers false once the user has cancelled, hence the negation.
    m_isCanceled = !_wpfProgressBar->MakeStep(1, text);
}

bool ProgressNotifierWrapper::IsCanceled() {
    // Only the stored answer: a cancel shows up after the next Step.
    return m_isCanceled;
}

void ProgressNotifierWrapper::Dispose() {
    ReleaseNativeResources();
}

void ProgressNotifierWrapper::ReleaseNativeResources() {
    // Resetting an empty pointer does nothing, so Dispose may come before the destructor.
    _wpfProgressBar.reset();
}
