/*
 * Reads variants by their exact type, with no error reported to the caller: what cannot be read
 * becomes 0, false or the given fallback.
 */
#include "services/converters/converter_values.h"

#include <QLocale>

namespace WpfGuiHelpers::ConverterValues {

double ToDouble(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value.toDouble();
    case QMetaType::QString: {
        bool ok = false;
        // The C locale keeps the decimal point fixed, so "2.5" reads alike on every system.
        const double number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        return ok ? number : 0.0;
    }
    default:
        return 0.0;
    }
}

bool ToBool(const QVariant& value) {
    // An int 1 or the text "true" counts as false here, although QVariant::toBool would accept
    // both.
    return value.typeId() == QMetaType::Bool && value.toBool();
}

int ToCount(const QVariant& parameter, int fallback) {
    if (parameter.typeId() == QMetaType::Int)
        return parameter.toInt();
    if (parameter.typeId() == QMetaType::QString) {
        bool ok = false;
        const int count = parameter.toString().trimmed().toInt(&ok);
        return ok ? count : fallback;
    }
    return fallback;
}

} // namespace WpfGuiHelpers::ConverterValues
