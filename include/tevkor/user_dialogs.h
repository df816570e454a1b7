#pragma once

#include "include/tevkor/tevkor_export.h"

#include <functional>
#include <string>
#include <vector>

// The host's file and folder dialogs.

// What a file or folder dialog is asked for. Filters use the host's form: pairs of description and
// patterns separated by '|' ("Drawings (*.dwg)|*.dwg|All files|*.*"); the filter index counts from 1.
struct UserDialogRequest {
    enum class Kind { Open, Save, Directory };
    Kind kind = Kind::Open;
    std::wstring filter;
    std::wstring initialDirectory;
    std::wstring fileName;
    std::vector<std::wstring> places;
    int filterIndex = 1;
    std::wstring title;
    std::wstring defaultExt;
};

// Answers a dialog in place of the user: returns the chosen path (empty for cancel) and may change
// `request.filterIndex`. Scripted runs and tests install one so that no modal dialog appears.
using UserDialogResponder = std::function<std::wstring(UserDialogRequest& request)>;

// Installs a responder (an empty one shows real dialogs again); returns the one it replaces.
TEVKOR_EXPORT UserDialogResponder SetUserDialogResponder(UserDialogResponder responder);

// Shows the host's file dialog (open, or save when `save`), or its folder dialog when `directory`, and
// returns the chosen path, empty when the user cancels. `filterIndex` receives the filter the user chose.
TEVKOR_EXPORT std::wstring
DirectoryFileOpenSaveDialog(const std::wstring& filter, const std::wstring& initialDirectory,
                            const std::wstring& fileName, const std::vector<std::wstring>& places,
                            int& filterIndex, const std::wstring& title, const std::wstring& defaultExt,
                            bool save = false, bool directory = false);

// Turns a host filter into Qt's form ("Drawings (*.dwg);;All files (*.*)"). A description that does not
// show its patterns gets them in parentheses; a trailing description without patterns is dropped.
TEVKOR_EXPORT std::wstring UserDialogs_QtFilter(const std::wstring& hostFilter);
