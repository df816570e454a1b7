/*
 * Picks one of two brushes by a bool. The parameter text is split at the bar and both halves are
 * parsed on each conversion, so nothing is kept between calls. A wrong number of parts throws,
 * while a part that is no brush only leads to a null result.
 */
#include "services/converters/boolean_to_brush_converter.h"
#include "platform/runtime/exceptions.h"

#include <QColor>
#include <QStringList>

namespace WpfGuiHelpers {

namespace {

const QString InvalidParameter =
    QStringLiteral("Invalid strings specified as the ConverterParameter. Use e.g. 'Black|#FFAABBCC'.");

// XAML brush text: a colour name or #RGB, #ARGB, #RRGGBB, #AARRGGBB (alpha first, as XAML writes it).
std::optional<QBrush> ParseBrush(const QString& text) {
    const QString t = text.trimmed();
    // The sizes count the '#'. Five characters are #ARGB, a form QColor does not read by itself;
    // the other forms without alpha go to QColor below.
    if (t.startsWith(u'#') && (t.size() == 5 || t.size() == 9)) {
        bool ok = false;
        const uint argb = t.mid(1).toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        // The parsed number already has the alpha-first layout of a QRgb. fromRgba keeps the
        // alpha, which the QColor constructor for a QRgb would ignore.
        if (t.size() == 9)
            return QBrush(QColor::fromRgba(argb));
        // Times 0x11 doubles a hex digit, so 0x8 becomes 0x88. "#8F00" thus gives alpha 0x88, red
        // 0xFF, green 0 and blue 0; QColor takes the alpha last.
        const auto nibble = [argb](int shift) { return int((argb >> shift) & 0xF) * 0x11; };
        return QBrush(QColor(nibble(8), nibble(4), nibble(0), nibble(12)));
    }
    const QColor color = QColor::fromString(t);
    if (!color.isValid())
        return std::nullopt;
    return QBrush(color);
}

} // namespace

std::optional<std::pair<QBrush, QBrush>> BooleanToBrushConverter::ParseBrushes(const QVariant& parameter) {
    if (parameter.typeId() != QMetaType::QString)
        return std::nullopt;
    const QStringList parts = parameter.toString().split(u'|');
    // "Black" alone throws, but "Black|nonsense" passes here and ends as nullopt below.
    if (parts.size() != 2)
        throw runtime::FormatException(InvalidParameter);
    const std::optional<QBrush> first = ParseBrush(parts[0]);
    const std::optional<QBrush> second = ParseBrush(parts[1]);
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

QVariant BooleanToBrushConverter::Convert(const QVariant& value, QMetaType targetType,
                                          const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)culture;
    const auto brushes = ParseBrushes(parameter);
    if (!brushes)
        return {};
    return QVariant::fromValue(value.toBool() ? brushes->first : brushes->second);
}

QVariant BooleanToBrushConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                              const QVariant& parameter, const QLocale& culture) const {
    (void)value, (void)sourceType, (void)parameter, (void)culture;
    throw runtime::NotImplementedException();
}

} // namespace WpfGuiHelpers
