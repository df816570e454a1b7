/*
 * Holds what the reading and the writing of window settings must agree on: the known value types
 * and the spelling of a double. One table backs both lookups, so the reader's way from an xsi:type
 * name to a kind and the writer's way from a QMetaType to a name stay in step. FormatDouble and
 * ParseDouble are counterparts that do not depend on the locale.
 */
#include "services/persistence/window_setting_xml.h"
#include "services/persistence/window_setting_form.h"

#include <QStringList>

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace WpfGuiPersistence {

namespace WindowSettingForm {

namespace {

// A type added here also needs a case in the reader's and the writer's switch. The lookups hand
// out pointers into this static array, so callers must not delete them.
const std::array<ValueType, 5>& ValueTypes() {
    static const std::array<ValueType, 5> types{{
        {ValueKind::Int, "xsd:int", QMetaType::fromType<int>()},
        {ValueKind::String, "xsd:string", QMetaType::fromType<QString>()},
        {ValueKind::Double, "xsd:double", QMetaType::fromType<double>()},
        {ValueKind::Boolean, "xsd:boolean", QMetaType::fromType<bool>()},
        {ValueKind::StringList, "ArrayOfString", QMetaType::fromType<QStringList>()},
    }};
    return types;
}

} // namespace

const ValueType* TypeByXsiName(QStringView name) {
    // Prefixes are not resolved: the file's own declarations always bind xsd to the schema namespace.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // Both sides are compared by the part after the colon: "q1:int" gives "int" and matches
    // "xsd:int", while "ArrayOfString" has no colon and is compared whole.
    const QStringView local = colon < 0 ? name : name.mid(colon + 1);
    for (const ValueType& t : ValueTypes()) {
        QLatin1StringView known(t.xsiType);
        const qsizetype knownColon = known.indexOf(QLatin1Char(':'));
        if (local == (knownColon < 0 ? known : known.sliced(knownColon + 1)))
            return &t;
    }
    return nullptr;
}

const ValueType* TypeByMetaType(QMetaType type) {
    for (const ValueType& t : ValueTypes()) {
        if (t.type == type)
            return &t;
    }
    return nullptr;
}

} // namespace WindowSettingForm

QString WindowSettingXml::FormatDouble(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // {fmt} gives the shortest text that reads back as the same double, free of the C locale.
    std::string text = fmt::format("{}", value);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return QString::fromStdString(text);
}

std::optional<double> WindowSettingXml::ParseDouble(QStringView text) {
    const QStringView t = text.trimmed();
    if (t == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (t == u"INF")
        return std::numeric_limits<double>::infinity();
    if (t == u"-INF")
        return -std::numeric_limits<double>::infinity();
    QByteArray latin = t.toLatin1();
    // from_chars accepts a leading minus but no plus, so "+1.5" is parsed as "1.5".
    if (latin.startsWith('+'))
        latin.remove(0, 1);
    double value = 0.0;
    const char* end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, value, std::chars_format::general);
    // Text left over, as in "12px", rejects the whole input. Empty input needs its own test, since
    // there ptr equals end although nothing was parsed.
    if (ptr != end || latin.isEmpty())
        return std::nullopt;
    // from_chars reports underflow and overflow with the same code, so the exponent's sign tells
    // them apart: "1e-400" becomes 0, "1e400" infinity.
    if (ec == std::errc::result_out_of_range && latin.toLower().contains("e-"))
        return 0.0;                           // too small for a double
    if (ec == std::errc::result_out_of_range) // too large for a double: as unusable as infinity
        return latin.startsWith('-') ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace WpfGuiPersistence
