#include "include/tevkor/general_utils.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

// printf-style formatting of the host trace, written on {fmt} so that the C locale never changes a number.
// The format is parsed here and every argument is fetched by the type its conversion names; the result is
// plain text.
namespace {

struct Conversion {
    bool left = false, plus = false, space = false, alt = false, zero = false;
    int width = -1;
    int precision = -1;
    enum class Length { None, hh, h, l, ll, j, z, t, L } length = Length::None;
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += "\xEF\xBF\xBD";
    }
}

// Pads `body` to the width; `prefixLength` leading characters (sign, 0x) stay in front of zero padding.
std::string Pad(std::string body, const Conversion& s, bool zeroAllowed, std::size_t prefixLength = 0) {
    if (s.width < 0 || body.size() >= static_cast<std::size_t>(s.width))
        return body;
    const std::size_t fill = static_cast<std::size_t>(s.width) - body.size();
    if (s.left)
        return body + std::string(fill, ' ');
    if (s.zero && zeroAllowed)
        return body.insert(prefixLength, fill, '0');
    return std::string(fill, ' ') + body;
}

std::string FormatInteger(std::uintmax_t magnitude, bool negative, char conversion, const Conversion& s) {
    std::string digits;
    switch (conversion) {
    case 'x':
        digits = fmt::format("{:x}", magnitude);
        break;
    case 'X':
        digits = fmt::format("{:X}", magnitude);
        break;
    case 'o':
        digits = fmt::format("{:o}", magnitude);
        break;
    default:
        digits = fmt::format("{}", magnitude);
        break;
    }
    if (s.precision == 0 && magnitude == 0)
        digits.clear();
    if (s.precision > 0 && digits.size() < static_cast<std::size_t>(s.precision))
        digits.insert(0, static_cast<std::size_t>(s.precision) - digits.size(), '0');
    std::string prefix;
    if (conversion == 'd' || conversion == 'i') {
        if (negative)
            prefix = "-";
        else if (s.plus)
            prefix = "+";
        else if (s.space)
            prefix = " ";
    } else if (s.alt && magnitude != 0) {
        prefix = conversion == 'x' ? "0x" : conversion == 'X' ? "0X" : (digits.front() == '0' ? "" : "0");
    }
    return Pad(prefix + digits, s, s.precision < 0, prefix.size());
}

std::string FormatDouble(double v, char conversion, const Conversion& s) {
    const int precision = s.precision < 0 ? 6 : s.precision;
    std::string body;
    const bool finite = std::isfinite(v);
    switch (conversion) {
    case 'e':
        body = fmt::format("{:.{}e}", v, precision);
        break;
    case 'E':
        body = fmt::format("{:.{}E}", v, precision);
        break;
    case 'g':
        body = s.alt ? fmt::format("{:#.{}g}", v, precision) : fmt::format("{:.{}g}", v, precision);
        break;
    case 'G':
        body = s.alt ? fmt::format("{:#.{}G}", v, precision) : fmt::format("{:.{}G}", v, precision);
        break;
    case 'a':
        body = fmt::format("{:a}", v);
        break;
    case 'A':
        body = fmt::format("{:A}", v);
        break;
    case 'F':
        body = fmt::format("{:.{}F}", v, precision);
        break;
    default:
        body = fmt::format("{:.{}f}", v, precision);
        break;
    }
    std::size_t prefix = 0;
    if (!body.empty() && body.front() == '-') {
        prefix = 1;
    } else if (s.plus || s.space) {
        body.insert(0, 1, s.plus ? '+' : ' ');
        prefix = 1;
    }
    return Pad(body, s, finite, prefix);
}

std::string NarrowText(const char* text, const Conversion& s) {
    if (!text)
        text = "(null)";
    std::size_t n = std::strlen(text);
    if (s.precision >= 0 && n > static_cast<std::size_t>(s.precision))
        n = static_cast<std::size_t>(s.precision);
    return Pad(std::string(text, n), s, false);
}

std::string WideText(const wchar_t* text, const Conversion& s) {
    if (!text)
        return NarrowText(nullptr, s);
    std::string out;
    for (std::size_t i = 0; text[i] && (s.precision < 0 || i < static_cast<std::size_t>(s.precision)); ++i)
        AppendUtf8(out, static_cast<char32_t>(text[i]));
    return Pad(out, s, false);
}

} // namespace

std::string QTR_FormatTrace(const char* format, va_list args) {
    std::string out;
    if (!format)
        return out;
    va_list ap;
    va_copy(ap, args);
    const char* p = format;
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        const char* start = p++;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Conversion s;
        for (;; ++p) {
            if (*p == '-')
                s.left = true;
            else if (*p == '+')
                s.plus = true;
            else if (*p == ' ')
                s.space = true;
            else if (*p == '#')
                s.alt = true;
            else if (*p == '0')
                s.zero = true;
            else
                break;
        }
        if (*p == '*') {
            s.width = va_arg(ap, int);
            if (s.width < 0) {
                s.left = true;
                s.width = -s.width;
            }
            ++p;
        } else if (*p >= '0' && *p <= '9') {
            s.width = 0;
            while (*p >= '0' && *p <= '9' && s.width < 100000)
                s.width = s.width * 10 + (*p++ - '0');
        }
        if (*p == '.') {
            ++p;
            s.precision = 0;
            if (*p == '*') {
                s.precision = va_arg(ap, int);
                ++p;
            } else {
                while (*p >= '0' && *p <= '9' && s.precision < 100000)
                    s.precision = s.precision * 10 + (*p++ - '0');
            }
        }
        using L = Conversion::Length;
        if (p[0] == 'h' && p[1] == 'h') {
            s.length = L::hh;
            p += 2;
        } else if (p[0] == 'l' && p[1] == 'l') {
            s.length = L::ll;
            p += 2;
        } else if (*p == 'h' || *p == 'l' || *p == 'j' || *p == 'z' || *p == 't' || *p == 'L' || *p == 'w' ||
                   *p == 'I') {
            s.length = *p == 'h'   ? L::h
                       : *p == 'j' ? L::j
                       : *p == 'z' ? L::z
                       : *p == 't' ? L::t
                       : *p == 'L' ? L::L
                                   : L::l;
            ++p;
        }
        const char conversion = *p;
        if (!conversion)
            break;
        ++p;
        switch (conversion) {
        case 'd':
        case 'i': {
            std::intmax_t v = 0;
            // Each length reads its own type: some are the same type on this ABI, not on every one.
            // NOLINTBEGIN(bugprone-branch-clone)
            switch (s.length) {
            case L::ll:
                v = va_arg(ap, long long);
                break;
            case L::l:
                v = va_arg(ap, long);
                break;
            case L::j:
                v = va_arg(ap, std::intmax_t);
                break;
            case L::z:
            case L::t:
                v = va_arg(ap, std::ptrdiff_t);
                break;
            case L::hh:
                // %hhd prints the argument as a signed char, sign and all.
                v = static_cast<signed char>(va_arg(ap, int)); // NOLINT(bugprone-signed-char-misuse)
                break;
            case L::h:
                v = static_cast<short>(va_arg(ap, int));
                break;
            default:
                v = va_arg(ap, int);
                break;
            }
            const bool negative = v < 0;
            const std::uintmax_t magnitude = negative ? std::uintmax_t(0) - static_cast<std::uintmax_t>(v)
                                                      : static_cast<std::uintmax_t>(v);
            out += FormatInteger(magnitude, negative, conversion, s);
            break;
        }
        case 'u':
        case 'x':
        case 'X':
        case 'o': {
            std::uintmax_t v = 0;
            switch (s.length) {
            case L::ll:
                v = va_arg(ap, unsigned long long);
                break;
            case L::l:
                v = va_arg(ap, unsigned long);
                break;
            case L::j:
                v = va_arg(ap, std::uintmax_t);
                break;
            case L::z:
            case L::t:
                v = va_arg(ap, std::size_t);
                break;
            case L::hh:
                v = static_cast<unsigned char>(va_arg(ap, unsigned));
                break;
            case L::h:
                v = static_cast<unsigned short>(va_arg(ap, unsigned));
                break;
            default:
                v = va_arg(ap, unsigned);
                break;
            }
            // NOLINTEND(bugprone-branch-clone)
            out += FormatInteger(v, false, conversion, s);
            break;
        }
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            const double v =
                s.length == L::L ? static_cast<double>(va_arg(ap, long double)) : va_arg(ap, double);
            out += FormatDouble(v, conversion, s);
            break;
        }
        case 'c': {
            std::string c;
            if (s.length == L::l)
                AppendUtf8(c, static_cast<char32_t>(va_arg(ap, wint_t)));
            else
                c = std::string(1, static_cast<char>(va_arg(ap, int)));
            out += Pad(c, s, false);
            break;
        }
        case 'C': {
            std::string c;
            AppendUtf8(c, static_cast<char32_t>(va_arg(ap, wint_t)));
            out += Pad(c, s, false);
            break;
        }
        case 's':
            if (s.length == L::l)
                out += WideText(va_arg(ap, const wchar_t*), s);
            else
                out += NarrowText(va_arg(ap, const char*), s);
            break;
        case 'S':
            if (s.length == L::h)
                out += NarrowText(va_arg(ap, const char*), s);
            else
                out += WideText(va_arg(ap, const wchar_t*), s);
            break;
        case 'p':
            out += Pad(fmt::format("0x{:x}", reinterpret_cast<std::uintptr_t>(va_arg(ap, void*))), s, false);
            break;
        case 'n':
            // Writing through an argument is never done; the pointer is only consumed.
            (void)va_arg(ap, void*);
            break;
        default:
            out.append(start, p);
            break;
        }
    }
    va_end(ap);
    return out;
}
