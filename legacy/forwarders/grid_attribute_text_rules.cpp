/*
 * Decides how a grid attribute is shown as text and converts numbers by way of a column's
 * printf-like format. SimpleAttributeTextKind picks the kind; for a real with a usable format,
 * ParseGridNumberFormat splits the format text, FormatGridNumber writes with the pieces and
 * ParseGridNumber reads an edited text back. The parser rebuilds the directive from checked
 * characters, and the formatter relies on that when it hands the directive to fmt::sprintf. There
 * is no shared state.
 */
#include "legacy/forwarders/grid_attribute_text_rules.h"

#include <fmt/printf.h>
#include <fmt/xchar.h>

#include <QLocale>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>

namespace NativeCallForwarders {

namespace {

// Type codes as they arrive in the attribute's type field; any other code ends as EditValue.
constexpr int kTypeText = 'C';
constexpr int kTypeInteger = 'I';
constexpr int kTypeReal = 'R';
// Reals shown with three decimals whatever the column says.
constexpr int kThreeDecimalsAttribute = 230;
// Reals that are lengths.
constexpr std::array<int, 5> kLengthAttributes{131, 132, 167, 221, 1035};
// Widths and precisions beyond this are no sensible column format.
constexpr int kMaxFormatField = 64;

// The zero counts as a flag, so in "%08.2f" it is taken here and ReadNumber sees just the 8.
bool IsFlag(wchar_t c) {
    return c == L'-' || c == L'+' || c == L' ' || c == L'0' || c == L'#';
}

// Reads digits at `i`; false when the number is larger than a format needs.
bool ReadNumber(const std::wstring& text, std::size_t& i, std::string& out) {
    int value = 0;
    while (i < text.size() && std::iswdigit(text[i])) {
        value = value * 10 + (text[i] - L'0');
        // Tested after each digit, so value is at most 64 before the next multiplication and
        // cannot overflow: 64 passes, 65 fails.
        if (value > kMaxFormatField)
            return false;
        out.push_back(char(text[i]));
        ++i;
    }
    // No digits at all is also a success, which makes width and precision optional.
    return true;
}

// Strips spaces and tabs at both ends, no other white space; a blank text becomes empty.
std::wstring Trimmed(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    const auto last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

std::optional<double> PlainNumber(const std::wstring& text) {
    QString t = QString::fromStdWString(Trimmed(text));
    if (t.isEmpty())
        return std::nullopt;
    // One decimal mark, either form; no group separators.
    if (t.count(u',') + t.count(u'.') > 1)
        return std::nullopt;
    // Must come before the conversion, since the C locale reads a comma as a group separator.
    // "1,5" gives 1.5 and "1,234" gives 1.234, while "1.234,5" has already failed with its two
    // marks.
    t.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

// The order of the tests is the rule: type first, then the column format, then the attribute
// number. A real attribute 131 is a Length without a format but ColumnFormat with one, and an
// integer ignores the format.
GridTextKind SimpleAttributeTextKind(int attribute, int type, bool hasColumnFormat) {
    if (type == kTypeText)
        return GridTextKind::Text;
    if (type == kTypeInteger)
        return GridTextKind::Integer;
    if (type != kTypeReal)
        return GridTextKind::EditValue;
    if (hasColumnFormat)
        return GridTextKind::ColumnFormat;
    if (std::find(kLengthAttributes.begin(), kLengthAttributes.end(), attribute) != kLengthAttributes.end())
        return GridTextKind::Length;
    if (attribute == kThreeDecimalsAttribute)
        return GridTextKind::ThreeDecimals;
    return GridTextKind::EditValue;
}

// Walks the text once. "%5.1f %%" gives an empty prefix, the directive "%5.1f" and the suffix "
// %".
std::optional<GridNumberFormat> ParseGridNumberFormat(const std::wstring& format) {
    GridNumberFormat result;
    bool found = false;
    std::size_t i = 0;
    while (i < format.size()) {
        const wchar_t c = format[i];
        if (c != L'%') {
            (found ? result.suffix : result.prefix).push_back(c);
            ++i;
            continue;
        }
        // Tested before the check for a second conversion, so a literal percent sign may follow
        // the number.
        if (i + 1 < format.size() && format[i + 1] == L'%') {
            (found ? result.suffix : result.prefix).push_back(L'%');
            i += 2;
            continue;
        }
        if (found)
            return std::nullopt; // a second conversion
        std::string directive = "%";
        ++i;
        while (i < format.size() && IsFlag(format[i]))
            directive.push_back(char(format[i++]));
        if (!ReadNumber(format, i, directive))
            return std::nullopt;
        if (i < format.size() && format[i] == L'.') {
            directive.push_back('.');
            ++i;
            if (!ReadNumber(format, i, directive))
                return std::nullopt;
        }
        // Skips one modifier: "%ld" becomes "%d", while in "%lld" the second l is taken as the
        // conversion and the format is refused.
        if (i < format.size() && (format[i] == L'l' || format[i] == L'h'))
            ++i; // the value is passed with its own type
        if (i >= format.size())
            return std::nullopt;
        const wchar_t conversion = format[i++];
        switch (conversion) {
        case L'd':
        case L'i':
        case L'u':
            // The unsigned form also becomes d, because FormatGridNumber passes a signed int.
            result.integral = true;
            directive.push_back('d');
            break;
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
            directive.push_back(char(conversion));
            break;
        // Also refuses "%s" and "%*d", which would ask for arguments of another type or number.
        default:
            return std::nullopt;
        }
        result.directive = std::move(directive);
        found = true;
    }
    if (!found)
        return std::nullopt;
    return result;
}

std::wstring FormatGridNumber(const GridNumberFormat& format, double value) {
    std::string number;
    if (format.integral) {
        // Converting a double outside the int range is undefined, so the value is limited first.
        // Halves round away from zero, 2.5 to 3 and -2.5 to -3, and a value that is not finite
        // shows as 0.
        const double clamped =
            std::isfinite(value) ? std::clamp(std::round(value), -2147483648.0, 2147483647.0) : 0.0;
        number = fmt::sprintf(format.directive, int(clamped));
    } else {
        number = fmt::sprintf(format.directive, value);
    }
    return format.prefix + std::wstring(number.begin(), number.end()) + format.suffix;
}

// With the format "L=%.1f mm", both "L=12,5 mm" and plain "12,5" give 12.5. The literals are
// trimmed before comparing, so blanks the user dropped next to them do no harm.
std::optional<double> ParseGridNumber(const GridNumberFormat& format, const std::wstring& text) {
    std::wstring body = Trimmed(text);
    const std::wstring prefix = Trimmed(format.prefix);
    const std::wstring suffix = Trimmed(format.suffix);
    if (!prefix.empty() && body.rfind(prefix, 0) == 0)
        body = body.substr(prefix.size());
    // The size test keeps the subtraction below from wrapping around when the text is shorter than
    // the suffix.
    if (!suffix.empty() && body.size() >= suffix.size() &&
        body.compare(body.size() - suffix.size(), suffix.size(), suffix) == 0)
        body = body.substr(0, body.size() - suffix.size());
    return PlainNumber(body);
}

} // namespace NativeCallForwarders
