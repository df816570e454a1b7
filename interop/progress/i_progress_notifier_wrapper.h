#pragma once

#include "include/formloom/formbridge_export.h"

#include <QString>

// How managed host code running a long operation reports its progress: start with a step count, one step
// per call with a text, and ask whether the user cancelled. Releasing it closes the progress bar.
class FORMBRIDGE_EXPORT IProgressNotifierWrapper {
public:
    virtual ~IProgressNotifierWrapper();
    // Starts the bar with `stepCount` steps; `delay` is reserved.
    virtual void Begin(int stepCount, int delay) = 0;
    // One step with its text.
    virtual void Step(const QString& textValue) = 0;
    // Whether the user cancelled at the last step.
    virtual bool IsCanceled() = 0;
    // Releases the bar; a second call does nothing.
    virtual void Dispose() = 0;
};
