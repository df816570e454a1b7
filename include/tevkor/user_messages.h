#pragma once

#include "include/tevkor/tevkor_export.h"

#include <functional>
#include <string>

// The host's GUI messages by number and its error output.

// A message as it is shown: number, title and text.
struct GuiMessage {
    int number = 0;
    std::wstring title;
    std::wstring text;
};

using GuiMessageSink = std::function<void(const GuiMessage&)>;

// Shows the message of `messageNr` with its parameter text (values each followed by character 30; null
// for none) in a host message box owned by nobody.
TEVKOR_EXPORT void sendGuiMessage(int messageNr, const wchar_t* parameter);
// The same for a message that closes itself after `seconds` (shown like any other here).
TEVKOR_EXPORT void sendGuiMessageTimer(int messageNr, const wchar_t* parameter, int seconds);
// Fills title (`titleCapacity` characters with the NUL) and text of a message; returns the text's length.
TEVKOR_EXPORT int getGuiMessageStrings(int messageNr, const wchar_t* parameter, wchar_t* title,
                                       int titleCapacity, wchar_t* text, int textCapacity);
// Receives every message instead of a message box; returns the previous receiver. Empty shows boxes.
TEVKOR_EXPORT GuiMessageSink SetGuiMessageSink(GuiMessageSink sink);

// Writes one printf-style line to the host's error output (the trace, category of errors).
TEVKOR_EXPORT void lfperrC(const char* format, ...) __attribute__((format(printf, 1, 2)));
