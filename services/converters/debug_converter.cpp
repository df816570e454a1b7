/*
 * Returns the incoming variant as it is in both directions, null included, and does not apply the
 * requested type, so putting it into a binding leaves the data as it was.
 */
#include "services/converters/debug_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

QVariant DebugConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                 const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    return value;
}

QVariant DebugConverter::ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                                     const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    return value;
}

} // namespace WpfGuiHelpers
