#pragma once

#include "interop/progress/i_progress_notifier_wrapper.h"

#include <memory>

namespace KorvaneWpfProgressBar {
class WpfProgressBar;
}

// The progress notifier over one of the host's progress bars. The bar comes from the host's progress
// library; without it every call does nothing and the operation is never cancelled. Any thread may use
// it, one at a time.
class FORMBRIDGE_EXPORT ProgressNotifierWrapper : public IProgressNotifierWrapper {
public:
    // Keeps the caption and makes the bar; `window` is reserved.
    ProgressNotifierWrapper(const QString& progressTitle, void* window);
    // Releases the bar.
    ~ProgressNotifierWrapper() override;
    ProgressNotifierWrapper(const ProgressNotifierWrapper&) = delete;
    ProgressNotifierWrapper& operator=(const ProgressNotifierWrapper&) = delete;

    // Starts the bar with the caption, cancellable and shown at once.
    void Begin(int stepCount, int delay) override;
    // One step; after the bar is released nothing happens and the last answer stays.
    void Step(const QString& textValue) override;
    bool IsCanceled() override;
    void Dispose() override;
    // Deletes the bar; a second call does nothing.
    void ReleaseNativeResources();

private:
    QString m_progressTitle;
    std::unique_ptr<KorvaneWpfProgressBar::WpfProgressBar> _wpfProgressBar;
    bool m_isCanceled = false;
};
