#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's language library: the user-interface language and text lines by number.

// The host language number (the host's own numbering; 0 is German, 1 English).
TEVKOR_EXPORT int ll_get_language();
// Writes the international short name of the current language ("de", "en") into `buffer` (at most
// `capacity` characters including the terminating zero); returns its length, 0 when none.
TEVKOR_EXPORT int ll_get_lng_shortness_International(wchar_t* buffer, int capacity);
// Switches the host language (by number); returns false for an unknown number.
TEVKOR_EXPORT bool ll_set_language(int language);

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
