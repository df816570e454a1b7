/*
 * Scales an angle by a fixed factor in each direction of a binding, drad() towards the target and
 * dgrad() on the way back.
 */
#include "services/converters/angle_deg_to_rad_converter.h"
#include "include/tevkor/general_utils.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

QVariant AngleDegToRadConverter::Convert(const QVariant& value, QMetaType targetType,
                                         const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    return ConverterValues::ToDouble(value) * drad();
}

QVariant AngleDegToRadConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                             const QVariant& parameter, const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    // The target may hand back text, which is parsed in invariant form; text that is no number
    // counts as 0.
    return ConverterValues::ToDouble(value) * dgrad();
}

} // namespace WpfGuiHelpers
