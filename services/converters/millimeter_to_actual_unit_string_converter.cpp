/*
 * Formats a length held in millimetres through the host's value edit services, which choose the
 * unit and produce the text.
 */
#include "services/converters/millimeter_to_actual_unit_string_converter.h"
#include "include/tevkor/value_edit_services.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

namespace {

// Passed as the second argument of MillimetresToText.
constexpr int WithUnit = 1;

} // namespace

QVariant MillimeterToActualUnitStringConverter::Convert(const QVariant& value, QMetaType targetType,
                                                        const QVariant& parameter,
                                                        const QLocale& culture) const {
    (void)targetType, (void)parameter, (void)culture;
    return QString::fromStdWString(
        TevValueEditServices::Instance().MillimetresToText(ConverterValues::ToDouble(value), WithUnit));
}

QVariant MillimeterToActualUnitStringConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                                            const QVariant& parameter,
                                                            const QLocale& culture) const {
    (void)value, (void)sourceType, (void)parameter, (void)culture;
    // The text is never parsed, so a two-way binding would overwrite its source with 0 on the
    // first edit; bind one way.
    return 0.0;
}

} // namespace WpfGuiHelpers
