#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's folders by number. Paths keep the host's form: backslashes, and a trailing backslash; the
// platform's path mapping makes them native where the file system is touched.

// Host folder numbers the framework asks for.
enum class KorvaneFolderNumber : int {
    Installation = 20,   // installation data ("ETC")
    OfficeStandard = 30, // office standard ("STD")
    UserLocal = 8,
    Private = 29,
    Documents = 1, // the user's documents
    Probe = 18,    // a folder the caller names itself (SetKorvaneFolder) to test or create it
};

// The folder with this number, ending in a backslash; empty for a number the host does not know. A fixed
// folder is created on first use.
TEVKOR_EXPORT std::wstring lfinigC(int number);
// Names the folder of a settable number (Probe); false for a number that is not settable or an empty path.
// The folder is not created.
TEVKOR_EXPORT bool SetKorvaneFolder(int number, const std::wstring& path);
// True when the folder of `number` exists.
TEVKOR_EXPORT bool KorvaneFolderExists(int number);
// Creates the folder of `number` with its parents; true when it exists afterwards.
TEVKOR_EXPORT bool CreateKorvaneFolder(int number);
