/*
 * Turns values into text by a small format language. FormatValues scans the format once, copies
 * literal text and hands each placeholder's value, with the part after its colon, to FormatOne,
 * which applies the number format. Bad placeholders and unknown formats do not raise errors.
 */
#include "platform/ui/string_format.h"

#include <cmath>

namespace ui {

namespace {

bool IsNumber(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::Short:
        return true;
    default:
        return false;
    }
}

QString FormatOne(const QVariant& value, QStringView numberFormat, const QLocale& culture) {
    // Text, bools and other non-numbers ignore the number format.
    if (numberFormat.isEmpty() || !IsNumber(value))
        return value.toString();
    const QChar kind = numberFormat.at(0).toUpper();
    bool ok = false;
    // Without readable digits after the letter, ok stays false and the defaults below apply: two
    // decimals for F and N, no padding for D.
    const int digits = numberFormat.size() > 1 ? numberFormat.mid(1).toInt(&ok) : -1;
    const double v = value.toDouble();
    switch (kind.unicode()) {
    case 'F':
        // The locale groups thousands by default; F takes the separators out again. In an English
        // culture 1234.5 is "1234.50" with F2 but "1,234.50" with N2.
        return culture.toString(v, 'f', ok ? digits : 2).remove(culture.groupSeparator());
    case 'N':
        return culture.toString(v, 'f', ok ? digits : 2);
    case 'D': {
        // Rounds to a whole number, then takes off the sign so that the zeros go between sign and
        // digits: -5 with D3 gives "-005".
        QString text = QString::number(qint64(std::llround(v)));
        const bool negative = text.startsWith(QLatin1Char('-'));
        if (negative)
            text.remove(0, 1);
        if (ok && text.size() < digits)
            text.prepend(QString(digits - text.size(), QLatin1Char('0')));
        return negative ? QLatin1Char('-') + text : text;
    }
    default:
        return value.toString();
    }
}

} // namespace

QString FormatValues(QStringView format, const QVariantList& values, const QLocale& culture) {
    if (!format.contains(QLatin1Char('{')))
        return FormatOne(values.value(0), format, culture);
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Doubled braces must be tested before placeholders, so that "{{0}}" yields "{0}" and not
        // a value.
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != QLatin1Char('{')) {
            out += c;
            continue;
        }
        const qsizetype end = format.indexOf(QLatin1Char('}'), i);
        // An opening brace that is never closed is copied as it stands, with the rest of the
        // format.
        if (end < 0) {
            out += format.mid(i);
            break;
        }
        const QStringView inside = format.mid(i + 1, end - i - 1);
        const qsizetype colon = inside.indexOf(QLatin1Char(':'));
        bool ok = false;
        const int index = (colon < 0 ? inside : inside.left(colon)).trimmed().toInt(&ok);
        if (ok && index >= 0 && index < values.size())
            out += FormatOne(values[index], colon < 0 ? QStringView() : inside.mid(colon + 1), culture);
        i = end;
    }
    return out;
}

} // namespace ui
