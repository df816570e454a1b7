#pragma once

// The project-settings command of a native module. It includes no Qt and only the framework's public headers.

#include "include/tevkor/window_handle.h"

#include <string>
#include <vector>

// What the command edits.
struct ProjectSettingsValues {
    std::wstring name;
    int number = 0;
    double scale = 100.0;
    bool archived = false;
    std::vector<std::wstring> phases;
    bool recentEnabled = true;
    int recentMax = 3;
    std::vector<int> recent;
};

// One run of the command. Each road runs on the command's own worker thread, which drives the dialog through
// its native controller; the GUI thread must keep pumping until IsFinished.
class IProjectCommand {
public:
    virtual ~IProjectCommand() = default;
    // Creates the dialog by its GUID, fills it, shows it modal, and when it ends reads it back and closes it.
    virtual void StartModal(const ProjectSettingsValues& initial) = 0;
    // Creates the dialog by module and class name, fills it and shows it modeless. When the dialog closes,
    // the command reads it back and lets go of it.
    virtual void StartModeless(const ProjectSettingsValues& initial) = 0;
    // True when the worker has finished its road (for a modeless road: once the dialog is shown).
    virtual bool IsFinished() const = 0;
    // True once the values were read back from the dialog.
    virtual bool HasResult() const = 0;
    // The dialog's window while it exists, else null.
    virtual HWND DialogWindow() const = 0;
    // The modal road's outcome: 0 no result, 1 accepted, 2 cancelled.
    virtual int ModalResult() const = 0;
    // The values read back.
    virtual ProjectSettingsValues Result() const = 0;
    // The dialog's events as the native handlers received them, oldest first ("SettingsAccepted 12 Name").
    virtual std::vector<std::wstring> Events() const = 0;
    // Why the road stopped early; empty when it did not.
    virtual std::wstring Failure() const = 0;
};

// The GUID under which the host's table lists the project-settings dialog.
inline constexpr wchar_t kProjectSettingsDialogGuid[] = L"{6c1f7d2e-3b8a-4e5f-9a41-2d7c0b9e5f13}";

// The module's entry point, found by name: a new command; the caller deletes it.
extern "C" __attribute__((visibility("default"))) IProjectCommand* ProjectCommand_Create();
