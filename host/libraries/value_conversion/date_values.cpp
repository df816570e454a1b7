/*
 * Converts dates between a packed decimal number, text and separate day, month and year.
 * Formatting and parsing both judge a date with Valid, so they accept the same years, 100 to 2999.
 * Packing makes no check of its own.
 */
#include "include/tevkor/value_conversion.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <chrono>
#include <cwchar>
#include <cwctype>

namespace {

constexpr int YearFactor = 10000;
constexpr int MonthFactor = 100;
constexpr int FirstYear = 100;
constexpr int LastYear = 2999;
constexpr int IsoYearDigits = 4;

bool Valid(int day, int month, int year) {
    if (year < FirstYear || year > LastYear || month < 1 || month > 12 || day < 1)
        return false;
    // The calendar check refuses days the month does not have, such as 31 April, or 29 February
    // outside a leap year.
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    return date.ok();
}

} // namespace

// Returns the length written, or 0 with the buffer untouched. The value 20240229 splits into 2024,
// 2 and 29 and gives "29.02.2024", which needs a capacity of 11 with the terminator.
int DATE_get_DateFromValue(int value, int /*locale*/, wchar_t* buffer, int capacity, bool /*longForm*/) {
    const int year = value / YearFactor;
    const int month = value / MonthFactor % MonthFactor;
    const int day = value % MonthFactor;
    if (!buffer || capacity <= 0 || !Valid(day, month, year))
        return 0;
    const std::wstring text = fmt::format(L"{:02}.{:02}.{:04}", day, month, year);
    if (text.size() >= static_cast<std::size_t>(capacity))
        return 0;
    std::wmemcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<int>(text.size());
}

// Returns the number of errors, so 0 means a valid date. The three results are written even when
// there are errors.
int analyseDateInDateStrg(const wchar_t* text, int& day, int& month, int& year) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    int digits = 0;
    int errors = 0;
    int firstDigits = 0;
    bool dashes = false;
    for (const wchar_t* p = text ? text : L""; *p; ++p) {
        if (std::iswdigit(*p)) {
            // This guards the array index and keeps each part to four digits, so the sum below
            // cannot overflow.
            if (count >= 3 || digits >= 4) {
                ++errors;
                continue;
            }
            parts[count] = parts[count] * 10 + (*p - L'0');
            ++digits;
        } else if (*p == L'.' || *p == L'/' || *p == L'-') {
            // A separator without digits before it, as in "1..2024", is an error.
            if (digits == 0)
                ++errors;
            if (count == 0)
                firstDigits = digits;
            dashes = dashes || *p == L'-';
            ++count;
            digits = 0;
        } else if (*p != L' ') {
            ++errors;
        }
    }
    // The last part usually has no separator after it: "2024-02-29" counts two parts at its dashes
    // and the third here.
    if (digits > 0)
        ++count;
    if (count != 3)
        ++errors;
    // Four digits before a dash begin the international order, year-month-day.
    const bool international = dashes && firstDigits == IsoYearDigits;
    day = international ? parts[2] : parts[0];
    month = parts[1];
    year = international ? parts[0] : parts[2];
    if (!Valid(day, month, year))
        ++errors;
    return errors;
}

// The parts must be in range already, as a month of 100 would run into the year. 29, 2 and 2024
// give 20240229.
int getDateValue(int day, int month, int year) {
    return year * YearFactor + month * MonthFactor + day;
}

void zeit(int& day, int& month, int& year) {
    // The time is floored to whole days because a calendar date is built from a day count; the day
    // is that of UTC.
    const auto today =
        std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    day = static_cast<int>(unsigned(today.day()));
    month = static_cast<int>(unsigned(today.month()));
    year = static_cast<int>(today.year());
}
