/*
 * Cuts a number down to an int for the target and reads an int back from the target's text.
 */
#include "services/converters/double_to_int_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"
#include <cmath>

namespace WpfGuiHelpers {

QVariant DoubleToIntConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                       const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    // Truncation goes towards zero: 2.9 gives 2 and -2.9 gives -2.
    return int(std::trunc(ConverterValues::ToDouble(value)));
}

QVariant DoubleToIntConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                           const QVariant& parameter, const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    bool ok = false;
    // Reads whole numbers only, so "2.5" gives 0, not 2.
    const int number = value.toString().toInt(&ok);
    return ok ? number : 0;
}

} // namespace WpfGuiHelpers
