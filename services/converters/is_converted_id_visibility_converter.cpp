/*
 * Derives a Visibility from a bool and an optional inverting parameter, and refuses the way back
 * by throwing, so a binding must not write through it.
 */
#include "services/converters/is_converted_id_visibility_converter.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/framework_element.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

QVariant IsConvertedIDVisibilityConverter::Convert(const QVariant& value, QMetaType targetType,
                                                   const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)culture;
    // Comparing two bools with != works as an exclusive or: true with parameter 1 is true != true,
    // hence Collapsed, while false with 1 is Visible.
    const bool shown = value.toBool() != (ConverterValues::ToCount(parameter, 0) != 0);
    return QVariant::fromValue(shown ? ui::Visibility::Visible : ui::Visibility::Collapsed);
}

QVariant IsConvertedIDVisibilityConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                                       const QVariant& parameter,
                                                       const QLocale& culture) const {
    (void)value, (void)sourceType, (void)parameter, (void)culture;
    throw runtime::InvalidOperationException(
        QStringLiteral("With high probability, it makes no sense to convert visibility back"));
}

} // namespace WpfGuiHelpers
