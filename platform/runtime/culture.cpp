/*
 * Keeps a current and a UI locale for each thread and converts numbers to and from text. A slot
 * that is not set falls back to the default QLocale at every read, so it follows later changes of
 * that default. The formatting and parsing functions use only the locale passed to them, never the
 * thread's slots.
 */
#include "platform/runtime/culture.h"

#include <fmt/format.h>

#include <cmath>

namespace runtime {

namespace {

struct ThreadCultures {
    std::optional<QLocale> current;
    std::optional<QLocale> ui;
};

ThreadCultures& Mine() {
    // A new thread starts with both slots empty; cultures set on another thread are not carried
    // over.
    thread_local ThreadCultures cultures;
    return cultures;
}

QString NonFinite(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
}

// A trailing sign ("2,5-") moves to the front, where QLocale reads it.
QString LeadingSign(QStringView text) {
    QString s = text.trimmed().toString();
    // "2,5-" becomes "-2,5", and "5 -" becomes "-5" through the second trim. Text that already
    // starts with a sign is left alone, so "-5-" still fails to parse.
    if (s.size() > 1 && (s.back() == QLatin1Char('-') || s.back() == QLatin1Char('+')) &&
        s.front() != QLatin1Char('-') && s.front() != QLatin1Char('+')) {
        const QChar sign = s.back();
        s.chop(1);
        s = sign + s.trimmed();
    }
    return s;
}

} // namespace

QLocale Culture::Current() {
    return Mine().current.value_or(QLocale());
}

void Culture::SetCurrent(const QLocale& culture) {
    Mine().current = culture;
}

QLocale Culture::CurrentUi() {
    return Mine().ui.value_or(QLocale());
}

void Culture::SetCurrentUi(const QLocale& culture) {
    Mine().ui = culture;
}

void Culture::ResetCurrent() {
    Mine() = {};
}

QLocale Culture::Invariant() {
    return QLocale::c();
}

std::optional<QLocale> Culture::FromName(QStringView name) {
    const QString tag = name.trimmed().toString();
    if (tag.isEmpty())
        return std::nullopt;
    QLocale locale(tag);
    // QLocale falls back to the C locale for a name it does not recognise, so that result is
    // accepted only when "C" itself was asked for.
    if (locale.language() == QLocale::C && tag.compare(QLatin1String("C"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return locale;
}

bool Culture::SetCurrentFromLanguage(QStringView languageCode) {
    const std::optional<QLocale> culture = FromName(languageCode);
    if (!culture)
        return false;
    SetCurrent(*culture);
    SetCurrentUi(*culture);
    return true;
}

QString Culture::FormatDouble(double value, const QLocale& culture) {
    if (!std::isfinite(value))
        return NonFinite(value);
    // {fmt} writes the shortest round-trip form and never consults the C locale.
    const std::string text = fmt::format("{}", value);
    QString out;
    out.reserve(qsizetype(text.size()));
    // With a decimal comma, 1.5 gives "1,5". Only a leading minus takes the locale's sign; the one
    // in an exponent stays plain, so 1e-07 gives "1E-07". No group separators are added.
    for (char c : text) {
        if (c == '.')
            out += culture.decimalPoint();
        else if (c == '-' && out.isEmpty())
            out += culture.negativeSign();
        else if (c == 'e')
            out += QLatin1Char('E');
        else
            out += QLatin1Char(c);
    }
    return out;
}

QString Culture::FormatFixed(double value, int decimals, const QLocale& culture, bool grouping) {
    if (!std::isfinite(value))
        return NonFinite(value);
    // The options are changed on a copy, leaving the caller's locale untouched.
    QLocale locale = culture;
    QLocale::NumberOptions options = locale.numberOptions();
    options.setFlag(QLocale::OmitGroupSeparator, !grouping);
    locale.setNumberOptions(options);
    return locale.toString(value, 'f', std::max(0, decimals));
}

std::optional<double> Culture::ParseDouble(QStringView text, const QLocale& culture) {
    const QString s = LeadingSign(text);
    if (s.isEmpty())
        return std::nullopt;
    QLocale locale = culture;
    // Default options keep flags set on the caller's locale, such as rejecting group separators,
    // from changing what is accepted.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    bool ok = false;
    const double value = locale.toDouble(s, &ok);
    // QLocale also reads "inf" and "nan"; these are refused, so non-finite values written by
    // FormatDouble do not read back.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> Culture::ParseInt32(QStringView text, const QLocale& culture) {
    const QString s = LeadingSign(text);
    QLocale locale = culture;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    bool ok = false;
    // Empty text, fractions and values out of range all fail here: "2147483648" gives nullopt.
    const int value = locale.toInt(s, &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace runtime
