#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/window_handle.h"

#include <string>

// The welcome screen and the progress bars for the host's start-up code and native modules. The welcome
// screen lives in the host's dialog library, reached by name for every call; the progress bars live in the
// host's progress library and are named by an integer id. Without those libraries every call does nothing
// and gives false or null. Each runs on the calling thread.
extern "C" {
// Creates and shows the welcome screen centred on (middleX, middleY).
FORMLOOM_EXPORT void ShowWelcomeScreenOnInit(int middleX, int middleY, bool devState, int welcomeScreenMode,
                                             const wchar_t* customerGroup);
// Creates the welcome screen without showing it.
FORMLOOM_EXPORT void CreateWelcomeScreen(int middleX, int middleY, const wchar_t* customerGroup);
// Shows the welcome screen and waits until the user closes it.
FORMLOOM_EXPORT void ShowWelcomeScreenModal();
// The window the welcome screen belongs to and reports its actions to.
FORMLOOM_EXPORT void SetWelcomeScreenParent(HWND parentWnd);
// Makes the shown welcome screen modal.
FORMLOOM_EXPORT void ChangeWelcomeScreenToModal();
FORMLOOM_EXPORT void WelcomeScreenHide();
FORMLOOM_EXPORT void WelcomeScreenShow();
// The load progress of start-up, in percent, with its text.
FORMLOOM_EXPORT void SetKorvaneLoadProgress(int loadedPercent, const wchar_t* loadInfo);
FORMLOOM_EXPORT void SetProgressInfo(const wchar_t* progressInfo);
FORMLOOM_EXPORT void SetProgressInfoStep(int percent, const wchar_t* progressInfo);
// Whether the welcome screen is shown.
FORMLOOM_EXPORT bool IsWelcomeScreenActive();
// Where the welcome screen keeps its settings and finds the recent projects.
FORMLOOM_EXPORT void SetWelcomeScreenRegistryPath(const wchar_t* sectionPath, const wchar_t* keyName);
// Adds an information entry; choosing it sends `eventID` to the parent window.
FORMLOOM_EXPORT void AddWelcomeScreenInfo(const wchar_t* info, int eventID, int infoType);
FORMLOOM_EXPORT void CloseWelcomeScreen();

// Starts a progress bar; `progressBarId` receives its id from the progress library.
FORMLOOM_EXPORT bool StartWPFProgressBar(int numberOfSteps, int& progressBarId,
                                         std::wstring detailInformations, std::wstring progressBarTitle,
                                         bool canBeCanceled, bool startImmediately);
// Advances a bar; false when the user cancelled it.
FORMLOOM_EXPORT bool StepWPFProgressBar(int step, int progressBarId, std::wstring detailInformations);
FORMLOOM_EXPORT bool DestroyWPFProgressBar(int progressBarId);
// The window handle of the progress bar; null for none.
FORMLOOM_EXPORT void* GetWPFPProgressbarHwnd();
FORMLOOM_EXPORT bool SetWPFPProgressBarAdditionalInfo(std::wstring detailInformations, int& progressBarID);
FORMLOOM_EXPORT bool ResetWPFProgressBarResetProgressBar(int numberOfSteps, int progressBarID,
                                                         std::wstring detailInformations, bool canBeCanceled,
                                                         std::wstring newTitle);
}
