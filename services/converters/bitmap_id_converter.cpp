/*
 * Shows a bitmap id as text and reads an int back from that text.
 */
#include "services/converters/bitmap_id_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

QVariant BitmapIdConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                    const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    return value.toString();
}

QVariant BitmapIdConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                        const QVariant& parameter, const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    bool ok = false;
    const int id = value.toString().toInt(&ok);
    // The source gets an int even when the text cannot be read: "12" gives 12, while "12a" or a
    // number too large for an int gives 0.
    return ok ? id : 0;
}

} // namespace WpfGuiHelpers
