/*
 * Sends the value through the same ConverterValues::ToBool in both directions and ignores the
 * other arguments, so how a null is read is decided there alone and a change to it affects Convert
 * and ConvertBack alike.
 */
#include "services/converters/nullable_bool_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

QVariant NullableBoolConverter::Convert(const QVariant& value, QMetaType targetType,
                                        const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    return ConverterValues::ToBool(value);
}

QVariant NullableBoolConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                            const QVariant& parameter, const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    return ConverterValues::ToBool(value);
}

} // namespace WpfGuiHelpers
