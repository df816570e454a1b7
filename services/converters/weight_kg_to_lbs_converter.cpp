/*
 * Converts weights between kilograms and pounds, with the host's current length unit deciding
 * whether any conversion takes place.
 */
#include "services/converters/weight_kg_to_lbs_converter.h"
#include "include/tevkor/resource_store.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

namespace {

constexpr double KilogramsPerPound = 0.453592;

// Asked anew on each call, so Convert and ConvertBack are inverse only while the unit stays the
// same.
bool Imperial() {
    return IsImperialLengthUnit(GetCurrentLengthUnit());
}

} // namespace

QVariant WeightKgToLbsConverter::Convert(const QVariant& value, QMetaType targetType,
                                         const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)parameter, (void)culture;
    const double kilograms = ConverterValues::ToDouble(value);
    // In imperial units 10 kg becomes 10 / 0.453592, about 22.046 lb; ConvertBack multiplies by
    // the same factor.
    return Imperial() ? kilograms / KilogramsPerPound : kilograms;
}

QVariant WeightKgToLbsConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                             const QVariant& parameter, const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    const double shown = ConverterValues::ToDouble(value);
    return Imperial() ? shown * KilogramsPerPound : shown;
}

} // namespace WpfGuiHelpers
