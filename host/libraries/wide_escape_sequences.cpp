#include "include/tevkor/general_utils.h"

#include <QString>

#include <cstdlib>
#include <numbers>
#include <string>

namespace {

// "%W" followed by this many hexadecimal digits names one UTF-16 code unit.
constexpr QStringView EscapeStart = u"%W";
constexpr qsizetype EscapeDigits = 4;
constexpr int Hexadecimal = 16;

} // namespace

wchar_t* AllocateStrUnicodeFromAsciiWithWSeq(const char* text) {
    if (!text)
        return nullptr;
    // The narrow form is UTF-8, so every character survives; the escapes are ASCII and decoded after it.
    const QString narrow = QString::fromUtf8(text);
    QString decoded;
    decoded.reserve(narrow.size());
    for (qsizetype i = 0; i < narrow.size();) {
        if (QStringView(narrow).mid(i).startsWith(EscapeStart)) {
            bool ok = false;
            const QStringView digits = QStringView(narrow).mid(i + EscapeStart.size(), EscapeDigits);
            const uint unit = digits.size() == EscapeDigits ? digits.toUInt(&ok, Hexadecimal) : 0;
            const bool allHex = ok && std::all_of(digits.begin(), digits.end(), [](QChar c) {
                                    return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
                                });
            if (allHex) {
                decoded += QChar(char16_t(unit));
                i += EscapeStart.size() + EscapeDigits;
                continue;
            }
        }
        decoded += narrow[i++];
    }
    // Surrogate pairs from two escapes combine here; a lone surrogate becomes the replacement character.
    const std::wstring wide = decoded.toStdWString();
    auto* result = static_cast<wchar_t*>(std::malloc((wide.size() + 1) * sizeof(wchar_t)));
    if (!result)
        return nullptr;
    wide.copy(result, wide.size());
    result[wide.size()] = L'\0';
    return result;
}

double drad() {
    return std::numbers::pi / 180.0;
}

double dgrad() {
    return 180.0 / std::numbers::pi;
}
