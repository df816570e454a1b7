/*
 * Reads host texts by number into wide strings through one shared helper, which takes the table
 * reader as a function pointer. The variable variant also fills in placeholders and cuts the
 * result to the caller's limit.
 */
#include "include/tevkor/classic_controls.h"
#include "include/tevkor/language_texts.h"

#include <QString>

#include <vector>

namespace {

// Host texts are short; a buffer of this size holds every line of the tables.
constexpr int TextBufferSize = 4096;
constexpr wchar_t VariablePlaceholder[] = L"%s";

std::wstring Fetch(int (*fetch)(unsigned, wchar_t*, int), unsigned textId) {
    std::vector<wchar_t> buffer(TextBufferSize);
    const int length = fetch(textId, buffer.data(), TextBufferSize);
    return std::wstring(buffer.data(), size_t(length));
}

} // namespace

void GetKorvplotText(std::wstring& text, unsigned textId, const void* parameter) {
    (void)parameter;
    text = Fetch(&ll_get_text_multiline, textId);
}

void GetKorvplotTextSingleLine(std::wstring& text, unsigned textId, const void* parameter,
                               int moduleTextFlag) {
    (void)parameter, (void)moduleTextFlag;
    text = Fetch(&ll_get_text, textId);
}

void GetKorvplotTextWithVariableMaxTextLength(std::wstring& text, unsigned textId, int maxTextLength,
                                              const wchar_t* variable) {
    // Cleared first, so a limit below 1 leaves an empty text rather than the caller's old one.
    text.clear();
    if (maxTextLength < 1)
        return;
    std::wstring whole = Fetch(&ll_get_text_multiline, textId);
    const std::wstring value = variable ? std::wstring(variable) : std::wstring();
    const std::wstring placeholder(VariablePlaceholder);
    // The search resumes behind the inserted value, so a value that itself holds the placeholder
    // is not expanded again and the loop ends.
    for (size_t at = whole.find(placeholder); at != std::wstring::npos;
         at = whole.find(placeholder, at + value.size()))
        whole.replace(at, placeholder.size(), value);
    // The cut comes after the replacement and keeps one character back: a limit of 10 gives at
    // most 9.
    text = whole.substr(0, size_t(maxTextLength - 1));
}
