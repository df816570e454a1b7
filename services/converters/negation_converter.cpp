/*
 * Negates a bool in both directions, so a value sent to the target and back comes out unchanged.
 */
#include "services/converters/negation_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

QVariant NegationConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                    const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    // A null or invalid value reads as false through toBool and therefore gives true.
    return !value.toBool();
}

QVariant NegationConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                        const QVariant& parameter, const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    return !value.toBool();
}

} // namespace WpfGuiHelpers
