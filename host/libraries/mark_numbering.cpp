/*
 * Accepts a mark number schema when it has one unbroken run of '#' placeholders among letters,
 * digits and a few separators.
 */
#include "include/tevkor/mark_numbering.h"

#include <cwctype>

namespace Korvane::MarkNumbering {

namespace {

constexpr wchar_t NumberPlaceholder = L'#';
constexpr int MaxNumberDigits = 6;
constexpr std::wstring_view Separators = L"-_./ ";

bool IsFixedCharacter(wchar_t c) {
    return std::iswalnum(static_cast<wint_t>(c)) || Separators.find(c) != std::wstring_view::npos;
}

} // namespace

bool MarkNumberHandling::IsMarkNumberSchemaValid(const std::wstring& schema) {
    if (schema.empty() || schema.size() > MaxSchemaLength)
        return false;
    int runs = 0;
    int digits = 0;
    bool inRun = false;
    for (wchar_t c : schema) {
        if (c == NumberPlaceholder) {
            if (!inRun)
                ++runs;
            inRun = true;
            ++digits;
        } else {
            inRun = false;
            if (!IsFixedCharacter(c))
                return false;
        }
    }
    // "A-###" has one run of three and passes; "#-#" fails with two runs, "A-1" with none, and
    // seven '#' in a row exceed the digit limit.
    return runs == 1 && digits <= MaxNumberDigits;
}

} // namespace Korvane::MarkNumbering
