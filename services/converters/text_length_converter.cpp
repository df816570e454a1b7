/*
 * Computes a width from a character count given as the converter parameter, for sizing an element
 * to hold that many standard characters; the bound value plays no part.
 */
#include "services/converters/text_length_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"
#include "services/localization/text_tools.h"

namespace WpfGuiHelpers {

QVariant TextLengthConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                      const QLocale& culture) const {
    (void)targetType, (void)culture;
    (void)value;
    // A parameter that counts as 20 gives twenty times the standard character width.
    return TextTools::StandardCharWidth() * ConverterValues::ToCount(parameter, 1);
}

QVariant TextLengthConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                          const QVariant& parameter, const QLocale& culture) const {
    (void)value, (void)sourceType, (void)parameter, (void)culture;
    throw runtime::InvalidOperationException(QStringLiteral(
        "With high probability, it makes no sense to convert text width into text characters count"));
}

} // namespace WpfGuiHelpers
