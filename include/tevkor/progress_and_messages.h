#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string_view>

// The host's progress bars, in the plug-in TevKor_ProgressAndMessages that the framework loads by name.
// A bar is a small window with a caption, a detail text, the progress and, when it can be cancelled, a
// Cancel button. Every function may be called from any thread; the window lives on the GUI thread and a
// call never waits for it, so a worker may report while the GUI thread is busy.

// The exports, looked up by these names.
inline constexpr char kStartProgressBarExport[] = "StartProgressBar";
inline constexpr char kMakeStepExport[] = "MakeStep";
inline constexpr char kDestroyProgressBarExport[] = "DestroyProgressBar";
inline constexpr char kGetProgressbarHwndExport[] = "GetProgressbarHwnd";
inline constexpr char kProgressBarAdditionalInfoExport[] = "ProgressBarAdditionalInfo";
inline constexpr char kResetProgressBarExport[] = "ResetProgressBar";
inline constexpr char kCreateWpfProgressBarExport[] = "CreateWpfProgressBar";

// Starts a bar of `numberOfSteps` steps; `progressBarId` receives its id. `startImmediately` shows it at
// once, otherwise with the first step. False for a step count below 1.
using StartProgressBarFunction = bool (*)(int numberOfSteps, std::wstring_view detail, int& progressBarId,
                                          std::wstring_view title, bool canBeCanceled, bool startImmediately);
// Advances bar `progressBarId` by `step` steps and shows `detail` (an empty text keeps the last one). False
// when the user cancelled the bar, or for an unknown bar.
using MakeStepFunction = bool (*)(int step, int progressBarId, std::wstring_view detail);
// Closes and forgets a bar; false for an unknown one.
using DestroyProgressBarFunction = bool (*)(int progressBarId);
// The window handle of the newest bar that is shown; null for none.
using GetProgressbarHwndFunction = void* (*)();
// Shows `detail` as the bar's additional information; false for an unknown bar.
using ProgressBarAdditionalInfoFunction = bool (*)(std::wstring_view detail, int& progressBarId);
// Starts a bar again from step 0 with a new step count, detail, cancel button and title; false for an
// unknown bar or a step count below 1.
using ResetProgressBarFunction = bool (*)(int numberOfSteps, int progressBarId, std::wstring_view detail,
                                          bool canBeCanceled, std::wstring_view newTitle);

namespace KorvaneWpfProgressBar {

// One progress bar as an object: it starts one bar and closes it when it goes. Made by the plug-in
// (CreateWpfProgressBar) and deleted by its owner; every member is virtual, so a caller needs no link to
// the plug-in.
class WpfProgressBar {
public:
    virtual ~WpfProgressBar() = default;
    // Starts the bar with `stepCount` steps and the caption; the two flags as for StartProgressBar.
    virtual bool StartProgressbar(int stepCount, std::wstring_view caption, bool canBeCanceled,
                                  bool startImmediately) = 0;
    // Advances by `steps` with a text; false when the user cancelled.
    virtual bool MakeStep(int steps, std::wstring_view text) = 0;
};

} // namespace KorvaneWpfProgressBar

// Makes a progress-bar object; the caller deletes it.
using CreateWpfProgressBarFunction = KorvaneWpfProgressBar::WpfProgressBar* (*)();
