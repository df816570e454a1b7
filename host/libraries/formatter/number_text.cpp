#include "host/libraries/formatter/number_text.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Korvane::Formatter {

namespace {

constexpr int InchesPerFoot = 12;
// Above this count of fraction steps doubles no longer hold whole numbers exactly.
constexpr double MaxCount = 9.0e15;
constexpr double ExactTolerance = 1e-6;

bool AllZeroDigits(const std::wstring& text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < L'1' || c > L'9'; });
}

} // namespace

std::wstring NumberText::Decimal(double value, int places, bool fixed, wchar_t mark) {
    if (!std::isfinite(value))
        return {};
    places = std::clamp(places, 0, 17);
    std::wstring text = fmt::format(L"{:.{}f}", value, places);
    if (!fixed && text.find(L'.') != std::wstring::npos) {
        while (text.back() == L'0')
            text.pop_back();
        if (text.back() == L'.')
            text.pop_back();
    }
    if (!text.empty() && text.front() == L'-' && AllZeroDigits(text))
        text.erase(0, 1);
    std::replace(text.begin(), text.end(), L'.', mark);
    return text;
}

std::wstring NumberText::Fraction(double inches, int denominator) {
    const long long d = std::max(denominator, 1);
    const double count = std::round(std::fabs(inches) * double(d));
    if (!std::isfinite(inches) || count > MaxCount)
        return {};
    const auto n = static_cast<long long>(count);
    const long long whole = n / d;
    long long rest = n % d;
    long long below = d;
    const long long common = std::gcd(rest, below);
    if (rest != 0) {
        rest /= common;
        below /= common;
    }
    std::wstring text = n != 0 && inches < 0 ? L"-" : L"";
    if (whole != 0 || rest == 0)
        text += fmt::format(L"{}", whole);
    if (rest != 0)
        text += fmt::format(L"{}{}/{}", whole != 0 ? L" " : L"", rest, below);
    return text;
}

bool NumberText::IsExactFraction(double inches, int denominator) {
    const double scaled = std::fabs(inches) * double(std::max(denominator, 1));
    return std::isfinite(scaled) && scaled <= MaxCount &&
           std::fabs(scaled - std::round(scaled)) < ExactTolerance;
}

std::wstring NumberText::FeetInches(double inches, int denominator, int places, bool fixed, wchar_t mark) {
    if (!std::isfinite(inches))
        return {};
    // Count in steps of the shown precision so that rounding carries into the feet.
    const bool fraction = denominator >= 1;
    places = std::clamp(places, 0, 8);
    const double stepsPerInch = fraction ? double(denominator) : std::pow(10.0, places);
    const double count = std::round(std::fabs(inches) * stepsPerInch);
    if (count > MaxCount)
        return {};
    const auto n = static_cast<long long>(count);
    const auto perFoot = static_cast<long long>(stepsPerInch) * InchesPerFoot;
    const long long feet = n / perFoot;
    const double restInches = double(n % perFoot) / stepsPerInch;
    const std::wstring inchText =
        fraction ? Fraction(restInches, denominator) : Decimal(restInches, places, fixed, mark);
    const std::wstring sign = n != 0 && inches < 0 ? L"-" : L"";
    return fmt::format(L"{}{}'-{}\"", sign, feet, inchText);
}

} // namespace Korvane::Formatter
