#pragma once

#include "include/tevkor/tevkor_export.h"

#include <QString>

// The host's language library: the user-interface language and text lines by number.
//
// Texts are addressed by unsigned 32-bit text ids. A text may have several lines, separated by '\n'. Every
// function that fills a buffer writes at most `capacity - 1` characters and a terminating zero, and returns
// the number of characters written (0 when the id has no text, or for a null buffer or capacity below 1).

// The host language number (the host's own numbering; 0 is German, 1 English).
TEVKOR_EXPORT int ll_get_language();
// Writes the international short name of the current language ("de", "en") into `buffer` (at most
// `capacity` characters including the terminating zero); returns its length, 0 when none.
TEVKOR_EXPORT int ll_get_lng_shortness_International(wchar_t* buffer, int capacity);
// Switches the host language (by number); returns false for an unknown number.
TEVKOR_EXPORT bool ll_set_language(int language);

// The single-line form of a text: its first line.
TEVKOR_EXPORT int ll_get_text(unsigned textId, wchar_t* buffer, int capacity);
// The longest single-line text a caption holds.
constexpr int TextLineCapacity = 256;
// The single-line form of a text as ll_get_text gives it into a caption's buffer (at most
// TextLineCapacity - 1 characters); empty when the id has no text.
TEVKOR_EXPORT QString LanguageTextLine(unsigned textId);
// The whole text, lines separated by '\n'.
TEVKOR_EXPORT int ll_get_text_multiline(unsigned textId, wchar_t* buffer, int capacity);
// Line `line` (counted from 1) of a text; 0 when the text has fewer lines.
TEVKOR_EXPORT int ll_getTextZeile(unsigned textId, int line, wchar_t* buffer, int capacity);

// Separators of the parameter text handed to ll_get_message: each inserted value is followed by
// MessageValueEnd; MessageEmptyValue stands for an empty value.
constexpr wchar_t MessageValueEnd = 30;
constexpr wchar_t MessageEmptyValue = 31;
// The message of `messageNumber` with its placeholders "%1", "%2", ... replaced by the values of
// `parameters` (null for none). A placeholder without a value stays empty.
TEVKOR_EXPORT int ll_get_message(int messageNumber, const wchar_t* parameters, wchar_t* buffer, int capacity);

// While an instance lives, or after SetKorvaneRunning, the language library reports lookup failures to the
// trace instead of showing a message to the user.
class TEVKOR_EXPORT SuppressLangDllErrorMessages {
public:
    SuppressLangDllErrorMessages();
    ~SuppressLangDllErrorMessages();
    SuppressLangDllErrorMessages(const SuppressLangDllErrorMessages&) = delete;
    SuppressLangDllErrorMessages& operator=(const SuppressLangDllErrorMessages&) = delete;
    // Tells the library that the framework runs: from now on it never shows its own messages.
    static void SetKorvaneRunning();
    static bool IsSuppressed();
};
