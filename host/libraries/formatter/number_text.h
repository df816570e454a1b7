#pragma once

#include <string>

namespace Korvane::Formatter {

// The pure text rules of the formatter: decimal numbers in a given decimal mark, inches with fractions
// and feet-and-inches. Values are already in the shown unit.
class NumberText {
public:
    // `value` with `places` decimals and `mark` as decimal mark. Without `fixed` trailing fraction zeros
    // go ("12.50" → "12.5", "12.00" → "12"). Never "-0": a value that rounds to zero is written unsigned.
    static std::wstring Decimal(double value, int places, bool fixed, wchar_t mark);

    // Inches as whole inches and a reduced fraction of `denominator` ("12 3/8", "3/8", "-1 1/2"); a
    // denominator below 2 writes whole inches. Empty when the value is too large for whole counting.
    static std::wstring Fraction(double inches, int denominator);

    // True when `inches` is a whole multiple of 1/denominator (within rounding noise).
    static bool IsExactFraction(double inches, int denominator);

    // Feet and inches: 5'-3 1/2" with a fraction of `denominator`, or with `places` decimals of an inch
    // when `denominator` is 0 (5'-3.50"). Twelve inches carry into a foot. Empty when too large.
    static std::wstring FeetInches(double inches, int denominator, int places, bool fixed, wchar_t mark);
};

} // namespace Korvane::Formatter
