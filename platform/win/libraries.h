#pragma once

// Libraries loaded by name. Names keep their Windows form ("TevKor_InputModule.dll"); the file touched is
// "libTevKor_InputModule.so". A bare name is looked for beside the platform library, then on the run path
// (the loading library's run path, LD_LIBRARY_PATH, the system folders), never in the working folder.

#include "platform/export.h"
#include "platform/win/types.h"

#include <QString>

namespace win {

// The file name a Windows library name stands for: "X.dll" and "X" give "libX.so"; ".so" names stay.
PLATFORM_EXPORT QString LibraryFileName(const QString& windowsName);
// Loads the library (counting repeated loads) and returns its handle; null (ERROR_MOD_NOT_FOUND) when no
// file is found or it does not load.
PLATFORM_EXPORT HMODULE LoadLibraryW(const wchar_t* name);
// The address of an export, or null (ERROR_PROC_NOT_FOUND).
PLATFORM_EXPORT FARPROC GetProcAddress(HMODULE module, const char* name);
// Undoes one LoadLibraryW; the library unloads with the last.
PLATFORM_EXPORT BOOL FreeLibrary(HMODULE module);
// The same as a text; empty for a stale handle.
PLATFORM_EXPORT QString ModuleFilePath(HMODULE module);

} // namespace win
