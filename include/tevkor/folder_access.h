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
};

// The folder with this number, ending in a backslash; empty for a number the host does not know. The folder
// is created on first use.
TEVKOR_EXPORT std::wstring lfinigC(int number);
