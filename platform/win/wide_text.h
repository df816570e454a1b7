#pragma once

// Wide texts of the Windows form, where the framework passes `const wchar_t*`.

#include "platform/export.h"

#include <QString>

#include <string>

namespace win {

// The text up to the terminating zero; empty for null.
PLATFORM_EXPORT QString FromWide(const wchar_t* text);
// The text as a wide string.
PLATFORM_EXPORT std::wstring ToWide(const QString& text);
// Copies `text` with a terminating zero into `buffer` of `size` characters, truncating when it must.
// Returns the characters copied, without the zero.
PLATFORM_EXPORT std::size_t CopyToBuffer(const QString& text, wchar_t* buffer, std::size_t size);

} // namespace win
