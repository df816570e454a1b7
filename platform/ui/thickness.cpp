/*
 * Converts a four-sided thickness from and to text in the C locale, so the result does not depend
 * on the user's language.
 */
#include "platform/ui/thickness.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace ui {

std::optional<Thickness> Thickness::Parse(QStringView text) {
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    // Commas and blanks separate alike and empty parts are dropped: "1, 2" gives two values.
    const QStringList parts = text.toString().trimmed().split(separators, Qt::SkipEmptyParts);
    std::vector<double> values;
    const QLocale c = QLocale::c();
    for (const QString& part : parts) {
        bool ok = false;
        const double v = c.toDouble(part, &ok);
        // Rejects infinities and NaN as well as unreadable numbers.
        if (!ok || !std::isfinite(v))
            return std::nullopt;
        values.push_back(v);
    }
    // No values, three, or more than four are refused.
    switch (values.size()) {
    case 1:
        return Thickness(values[0]);
    case 2:
        return Thickness(values[0], values[1]);
    case 4:
        return Thickness(values[0], values[1], values[2], values[3]);
    default:
        return std::nullopt;
    }
}

QString Thickness::ToString() const {
    const QLocale c = QLocale::c();
    auto n = [&c](double v) { return c.toString(v, 'g', 15); };
    // Four equal sides shorten to one number, such as "4", which Parse accepts.
    if (left == top && top == right && right == bottom)
        return n(left);
    return n(left) + QLatin1Char(',') + n(top) + QLatin1Char(',') + n(right) + QLatin1Char(',') + n(bottom);
}

} // namespace ui
