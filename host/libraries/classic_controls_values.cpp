/*
 * Turns the text of an edit field into a double, either as one plain number or through the
 * expression parser. The caller's value is written on success alone, and a failed parse shows a
 * message unless the call is quiet.
 */
#include "include/tevkor/classic_controls.h"
#include "include/tevkor/expression_parser.h"
#include "include/tevkor/user_messages.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The host's message for a text that is no number.
constexpr int IncorrectNumberMessage = 401174;

// One number in either decimal mark, blanks around it; nothing for anything else.
std::optional<double> PlainNumber(const std::wstring& text) {
    const std::size_t first = text.find_first_not_of(L' ');
    const std::size_t last = text.find_last_not_of(L' ');
    // Empty or all-blank text ends here, so the front() call below has a character to read.
    if (first == std::wstring::npos || last - first + 1 > Korvane::Parser::MaxExpressionLength)
        return std::nullopt;
    std::string ascii;
    for (wchar_t c : text.substr(first, last - first + 1)) {
        if (c < 0 || c > 0x7F)
            return std::nullopt;
        // from_chars knows the point alone, so "2,5" is read as "2.5".
        ascii.push_back(c == L',' ? '.' : char(c));
    }
    const char* begin = ascii.data() + (ascii.front() == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    // The whole text must be used up: "12 mm" stops after 12 and is refused. from_chars also reads
    // "inf" and "nan", which the last test rejects.
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> Parse(const std::wstring& text, bool expression) {
    if (!expression)
        return PlainNumber(text);
    double value = 0.0;
    if (!Korvane::Parser::ExpressionParser::ParseString(Korvane::Formatter::DimensionSettings(), text, value))
        return std::nullopt;
    return value;
}

} // namespace

bool GetEditValueFromString(const wchar_t* text, double* value, bool expression, bool quiet) {
    if (!value)
        return false;
    const std::optional<double> parsed = Parse(text ? text : L"", expression);
    if (!parsed) {
        if (!quiet)
            sendGuiMessage(IncorrectNumberMessage, nullptr);
        return false;
    }
    *value = *parsed;
    return true;
}
