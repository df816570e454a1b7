/*
 * Joins two steps: EqualInPairs reduces the bound values to a bool, and VisibilityConverter turns
 * that into the result.
 */
#include "services/converters/equals_visibility_converter.h"
#include "include/tevkor/control_kit.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/framework_element.h"
#include "services/converters/pairwise_equality.h"

namespace WpfGuiHelpers {

QVariant EqualsVisibilityConverter::Convert(const QVariantList& values, QMetaType targetType,
                                            const QVariant& parameter, const QLocale& culture) const {
    // The parameter is passed on and means whatever VisibilityConverter makes of it. Nulls reach
    // the comparison unchanged, unlike in EqualsBooleanConverter.
    return VisibilityConverter().Convert(EqualInPairs(values), targetType, parameter, culture);
}

QVariantList EqualsVisibilityConverter::ConvertBack(const QVariant& value,
                                                    const std::vector<QMetaType>& sourceTypes,
                                                    const QVariant& parameter, const QLocale& culture) const {
    (void)value, (void)sourceTypes, (void)parameter, (void)culture;
    throw runtime::NotImplementedException();
}

} // namespace WpfGuiHelpers
