#pragma once

#include "platform/export.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace runtime {

// The culture a thread formats and parses with, as a QLocale. Every thread starts with Qt's default
// locale and may set its own. Nothing here reads the C library's locale: QApplication calls setlocale, and
// printf-style formatting would then write "1,5" in a German session where a file expects "1.5".
class PLATFORM_EXPORT Culture {
public:
    // The calling thread's culture for numbers and dates.
    static QLocale Current();
    static void SetCurrent(const QLocale& culture);
    // The calling thread's culture for texts shown to the user.
    static QLocale CurrentUi();
    static void SetCurrentUi(const QLocale& culture);
    // Drops the thread's own cultures; the thread then follows Qt's default locale again.
    static void ResetCurrent();

    // The culture of stored texts: "." as decimal point, "," as group separator, English names.
    static QLocale Invariant();

    // The culture of a language code or tag ("de", "en", "de-DE", "en_GB"); nullopt when Qt does not know
    // the language.
    static std::optional<QLocale> FromName(QStringView name);
    // Sets both cultures of the calling thread from the host's language code. An empty or unknown code
    // changes nothing and gives false.
    static bool SetCurrentFromLanguage(QStringView languageCode);

    // Shortest text that reads back as the same double, with the culture's decimal point and minus sign
    // ("1.5", "1,5", "1E+20"); "NaN", "Infinity" and "-Infinity" for the non-finite values.
    static QString FormatDouble(double value, const QLocale& culture);
    // Fixed decimals, with the culture's group separators when `grouping` is set ("1,234.50").
    static QString FormatFixed(double value, int decimals, const QLocale& culture, bool grouping = false);

    // Reads a number as a user or a stored text writes it: surrounding white space, a leading or trailing
    // sign, the culture's decimal point and group separators, an exponent. nullopt for anything else and
    // for results that are not finite.
    static std::optional<double> ParseDouble(QStringView text, const QLocale& culture);
    // Reads a 32-bit integer with surrounding white space and the culture's group separators.
    static std::optional<int> ParseInt32(QStringView text, const QLocale& culture);
};

} // namespace runtime
