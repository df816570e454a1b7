#pragma once

// The debugger's output channel. Lines go to one sink: by default straight to stderr (not through Qt's
// message handler, so they never count as warnings); tests capture them by installing their own.

#include "platform/export.h"

#include <QString>

#include <functional>

namespace win {

using DebugOutputSink = std::function<void(const QString&)>;

// Writes the text to the sink. Thread-safe; null is ignored.
PLATFORM_EXPORT void OutputDebugStringW(const wchar_t* text);
// Replaces the sink and returns the previous one; an empty sink restores stderr.
PLATFORM_EXPORT DebugOutputSink SetDebugOutputSink(DebugOutputSink sink);

} // namespace win
