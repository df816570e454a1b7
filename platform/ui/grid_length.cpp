/*
 * Converts grid lengths to and from text in the C locale, so that the decimal point does not
 * depend on the user's settings.
 */
#include "platform/ui/grid_length.h"

#include <QLocale>

#include <cmath>

namespace ui {

std::optional<GridLength> GridLength::Parse(QStringView text) {
    const QString t = text.trimmed().toString();
    if (t.compare(QLatin1String("Auto"), Qt::CaseInsensitive) == 0)
        return Auto();
    const bool star = t.endsWith(QLatin1Char('*'));
    const QString number = star ? t.chopped(1).trimmed() : t;
    // A bare star has no number to convert and stands for a weight of 1.
    if (star && number.isEmpty())
        return Stars(1);
    bool ok = false;
    const double v = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(v) || v < 0)
        return std::nullopt;
    return GridLength(v, star ? Unit::Star : Unit::Pixel);
}

QString GridLength::ToString() const {
    const QLocale c = QLocale::c();
    switch (unit) {
    case Unit::Auto:
        return QStringLiteral("Auto");
    case Unit::Star:
        // The reverse of the bare star in Parse; a weight of 2.5 gives "2.5*".
        return value == 1 ? QStringLiteral("*") : c.toString(value, 'g', 15) + QLatin1Char('*');
    case Unit::Pixel:
        break;
    }
    return c.toString(value, 'g', 15);
}

} // namespace ui
