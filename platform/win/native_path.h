#pragma once

// Paths keep their Windows form (backslashes, ".dll") in texts and ids; NativePath makes the native path
// at every touch of the file system.

#include "platform/export.h"
#include "platform/win/types.h"

#include <QString>

namespace win {

// The native form of a path: backslashes become slashes and runs of separators collapse (a leading "//"
// stays). Native paths come back unchanged.
PLATFORM_EXPORT QString NativePath(const QString& path);
PLATFORM_EXPORT QString NativePath(const wchar_t* path);
// TRUE when a file or folder exists at the path.
PLATFORM_EXPORT BOOL PathFileExistsW(const wchar_t* path);
// The temporary folder, ending in a separator, copied into the buffer. Returns the characters copied, or
// the size needed (with the zero) when the buffer is too small.
PLATFORM_EXPORT DWORD GetTempPathW(DWORD size, wchar_t* buffer);
// The temporary folder, ending in a separator.
PLATFORM_EXPORT QString TempFolder();

} // namespace win
