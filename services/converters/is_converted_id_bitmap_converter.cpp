/*
 * Maps a bool to the bitmap id 8500 or to 0 for a binding that runs from source to target only,
 * since the way back throws.
 */
#include "services/converters/is_converted_id_bitmap_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

QVariant IsConvertedIDBitmapConverter::Convert(const QVariant& value, QMetaType targetType,
                                               const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    constexpr int ConvertedIcon = 8500;
    // QVariant::toBool decides: an invalid variant, 0, an empty string, "0" and "false" all read
    // as false and give 0.
    return value.toBool() ? ConvertedIcon : 0;
}

QVariant IsConvertedIDBitmapConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                                   const QVariant& parameter, const QLocale& culture) const {
    (void)value, (void)sourceType, (void)parameter, (void)culture;
    throw runtime::InvalidOperationException(
        QStringLiteral("With high probability, it makes no sense to convert bitmap id back"));
}

} // namespace WpfGuiHelpers
