/*
 * Checks axis labels and turns them into ordinals that start at 1. The text is trimmed, then read
 * as a number or as letters depending on the format. An ordinal of 0 means an invalid label
 * throughout.
 */
#include "include/tevkor/axis_description.h"

#include <cwctype>

namespace Korvane::Skeleton {

namespace {

constexpr int MaxNumberLabel = 9999;
constexpr std::size_t MaxLetterLabelLength = 3;
constexpr int LettersInAlphabet = 26;

std::wstring Trimmed(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    const auto last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

// The ordinal of a number label ("1" is the first); 0 when the text is none.
int NumberOrdinal(const std::wstring& label) {
    // Four digits at most keep the value within 9999. A leading zero is refused, so "7" is valid
    // but "07" and "0" are not.
    if (label.empty() || label.size() > 4 || label[0] == L'0')
        return 0;
    int value = 0;
    for (wchar_t c : label) {
        if (c < L'0' || c > L'9')
            return 0;
        value = value * 10 + (c - L'0');
    }
    return value <= MaxNumberLabel ? value : 0;
}

// The ordinal of a letter label in bijective base 26 ("A" 1, "Z" 26, "AA" 27); 0 when the text is none.
int LetterOrdinal(const std::wstring& label, wchar_t first) {
    if (label.empty() || label.size() > MaxLetterLabelLength)
        return 0;
    int value = 0;
    for (wchar_t c : label) {
        if (c < first || c > first + (LettersInAlphabet - 1))
            return 0;
        // Letters count from 1, not 0, which keeps "A" and "AA" apart. "AB" gives 1 * 26 + 2 = 28,
        // and the longest label, "ZZZ", gives 18278, far from overflowing.
        value = value * LettersInAlphabet + (c - first + 1);
    }
    return value;
}

} // namespace

DescriptionFormat ConvertDescriptionFormatFromInt(int format) {
    switch (format) {
    case int(DescriptionFormat::UpperLetters):
        return DescriptionFormat::UpperLetters;
    case int(DescriptionFormat::LowerLetters):
        return DescriptionFormat::LowerLetters;
    // Any unknown number falls back to Numbers.
    default:
        return DescriptionFormat::Numbers;
    }
}

bool DescriptionPropertiesUtils::ValidateAxisFormatText(DescriptionFormat format, const std::wstring& text,
                                                        std::pair<int, int>& label) {
    // Clearing the result first means a failed check leaves {0, 0} and no old label.
    label = {0, 0};
    const std::wstring trimmed = Trimmed(text);
    int ordinal = 0;
    switch (format) {
    case DescriptionFormat::Numbers:
        ordinal = NumberOrdinal(trimmed);
        break;
    case DescriptionFormat::UpperLetters:
        ordinal = LetterOrdinal(trimmed, L'A');
        break;
    case DescriptionFormat::LowerLetters:
        ordinal = LetterOrdinal(trimmed, L'a');
        break;
    }
    if (ordinal <= 0)
        return false;
    // The second part is the length of the trimmed text: " AB " as upper letters gives {28, 2}.
    label = {ordinal, static_cast<int>(trimmed.size())};
    return true;
}

} // namespace Korvane::Skeleton
