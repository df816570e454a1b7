/*
 * Converts numbers to text and back for the string, format and edit value classes. Reading has two
 * routes: a strict plain number with a decimal point, and the host's expression parser. Factors
 * are divided out on reading and multiplied in on writing, so the same factor must be used both
 * ways. Edit values take theirs from the current length unit.
 */
#include "include/tevkor/attributes.h"
#include "include/tevkor/button_text.h"
#include "include/tevkor/expression_parser.h"
#include "include/tevkor/unit_settings.h"
#include "include/tevkor/value_conversion.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr double MillimetresPerMetre = 1000.0;

constexpr int NoFraction = 1;
constexpr int MaxDecimals = 15;

// Null text or a character outside ASCII gives no value, while blank text gives an empty string.
// Outer blanks are removed; inner ones stay, so that "1 2" fails later as a number.
std::optional<std::string> Narrow(const wchar_t* text) {
    if (!text)
        return std::nullopt;
    std::string out;
    for (const wchar_t* p = text; *p; ++p) {
        // The test below zero matters where wchar_t is signed; after both tests the cast to char
        // loses nothing.
        if (*p < 0 || *p > 0x7F)
            return std::nullopt;
        out.push_back(static_cast<char>(*p));
    }
    const auto first = out.find_first_not_of(' ');
    const auto last = out.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return out.substr(first, last - first + 1);
}

std::optional<double> PlainNumber(const wchar_t* text) {
    const auto ascii = Narrow(text);
    if (!ascii || ascii->empty())
        return std::nullopt;
    double value = 0;
    // std::from_chars does not take a leading plus, so it is skipped here.
    const char* begin = ascii->data() + (ascii->front() == '+' ? 1 : 0);
    const char* end = ascii->data() + ascii->size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be used up, so "12 m" is refused. std::from_chars also reads "inf" and
    // "nan", which the last test turns away.
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Expressions go through the host's expression parser as plain numbers, so they read both decimal
// marks, refuse what is not finite and are bounded in length like every other user text.
std::optional<double> Expression(const wchar_t* text) {
    double value = 0.0;
    if (!text ||
        !Korvane::Parser::ExpressionParser::ParseString(Korvane::Formatter::DimensionSettings(), text, value))
        return std::nullopt;
    return value;
}

std::wstring Decimals(double value, int precision) {
    if (!std::isfinite(value))
        return {};
    // A negative precision asks for the shortest text that reads back as the same number, so 2.5
    // stays "2.5".
    if (precision < 0)
        return fmt::format(L"{}", value);
    return fmt::format(L"{:.{}f}", value, std::min(precision, MaxDecimals));
}

} // namespace

double CStringConvert::StringToDouble(const wchar_t* text, double factor) {
    const auto value = PlainNumber(text);
    // A factor of zero or one that is not finite counts as a failure, so the division is always
    // defined. The result 0.0 can therefore mean either a failure or a real zero; with a factor of
    // 1000, "2500" gives 2.5.
    if (!value || factor == 0.0 || !std::isfinite(factor))
        return 0.0;
    return *value / factor;
}

double CStringConvert::AlgebraicStringToDouble(const wchar_t* text, double factor, bool& error) {
    const auto value = Expression(text);
    // Unlike StringToDouble, a failure can be told from a real zero by the error flag, which is
    // set on every call.
    error = !value || factor == 0.0 || !std::isfinite(factor);
    return error ? 0.0 : *value / factor;
}

int CStringConvert::StringToInt(const wchar_t* text) {
    const auto value = PlainNumber(text);
    // A fraction is refused and not rounded: "3.5" gives 0, as does text that is no number.
    if (!value || *value != std::trunc(*value))
        return 0;
    return real2int(*value);
}

int CStringConvert::AlgebraicStringToInt(const wchar_t* text, bool& error) {
    const auto value = Expression(text);
    error = !value;
    return error ? 0 : real2int(*value);
}

std::wstring CStringFormat::Format(const wchar_t* format, double value, double factor, int /*fraction*/) {
    wchar_t kind = 0;
    int length = -1;
    int precision = -1;
    // A missing or unreadable format falls back to the shortest text, whatever the failed call
    // left in precision.
    if (!format || !getFormatKenner(format, kind, length, precision))
        precision = -1;
    return Decimals(value * factor, precision);
}

std::wstring CStringFormat::Format(const wchar_t* format, int value) {
    wchar_t kind = 0;
    int length = -1;
    int precision = -1;
    // The length is a minimum width: 42 with length 5 gets three blanks in front, and a longer
    // number is not cut.
    if (format && getFormatKenner(format, kind, length, precision) && length > 0)
        return fmt::format(L"{:>{}}", value, length);
    return fmt::format(L"{}", value);
}

std::wstring CGeneralConverter::GetStringFromEditValue(bool factorOn, int precision, eOutputFormat format,
                                                       eInputMode /*mode*/, int /*fraction*/, double value) {
    const double shown = factorOn ? value * CInputUnitSettings::GetCurrentDimensionUnit() : value;
    if (!std::isfinite(shown))
        return {};
    // Without a given precision the scientific form takes six decimals.
    if (format == eOutputFormat::Scientific)
        return fmt::format(L"{:.{}e}", shown, precision < 0 ? 6 : std::min(precision, MaxDecimals));
    return Decimals(shown, precision);
}

bool CGeneralConverter::GetEditValueFromString(bool factorOn, int /*precision*/, eInputMode /*mode*/,
                                               int /*fraction*/, const wchar_t* text, double& value) {
    auto parsed = PlainNumber(text);
    // The expression parser is asked only when the text is not a plain number.
    if (!parsed)
        parsed = Expression(text);
    if (!parsed)
        return false;
    const double unit = CInputUnitSettings::GetCurrentDimensionUnit();
    // The unit is checked before value is written, so the caller's value stays as it was on
    // failure.
    if (factorOn && (unit == 0.0 || !std::isfinite(unit)))
        return false;
    value = factorOn ? *parsed / unit : *parsed;
    return true;
}

double CGeneralConverter::RoundValue(double value, int precision, eInputMode /*mode*/) {
    if (precision < 0 || !std::isfinite(value))
        return value;
    // With precision 2, 1.237 becomes 123.7, then 124, then 1.24. In the default rounding mode a
    // half goes to the even neighbour, so 0.125 gives 0.12.
    const double scale = std::pow(10.0, std::min(precision, MaxDecimals));
    const double rounded = std::nearbyint(value * scale) / scale;
    // Scaling a very large value can overflow to infinity; the value is then returned unrounded.
    return std::isfinite(rounded) ? rounded : value;
}

double CInputUnitSettings::GetCurrentDimensionUnit() {
    // Legacy values are metres; the host's length unit is its size in millimetres.
    const double millimetres = GetAktuelleLaengeneinheit();
    // The result is the number of host units in a metre: centimetres, 10 millimetres each, give
    // 100, so 2.5 metres show as 250. An unusable unit gives 1.0 and leaves the value in metres.
    return std::isfinite(millimetres) && millimetres > 0.0 ? MillimetresPerMetre / millimetres : 1.0;
}

int CInputUnitSettings::GetCurrentZollFraction() {
    const int fraction = cgieiwc_C_(HostSetting::InchFraction);
    return fraction > 0 ? fraction : NoFraction;
}
