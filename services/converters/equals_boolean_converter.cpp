/*
 * Compares a list of bound values through EqualInPairs and gives the answer as a bool, which the
 * parameter can invert.
 */
#include "services/converters/equals_boolean_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/pairwise_equality.h"

namespace WpfGuiHelpers {

QVariant EqualsBooleanConverter::Convert(const QVariantList& values, QMetaType targetType,
                                         const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)culture;
    QVariantList withoutNulls = values;
    // Works on a copy, since the input is const. A null and a false then count as equal.
    for (QVariant& v : withoutNulls)
        if (v.isNull())
            v = false;
    const bool equal = EqualInPairs(withoutNulls);
    // Only a real bool false inverts. The text "False" has another type and leaves the result as
    // it is.
    const bool invert = parameter.typeId() == QMetaType::Bool && !parameter.toBool();
    return invert ? !equal : equal;
}

QVariantList EqualsBooleanConverter::ConvertBack(const QVariant& value,
                                                 const std::vector<QMetaType>& sourceTypes,
                                                 const QVariant& parameter, const QLocale& culture) const {
    (void)value, (void)sourceTypes, (void)parameter, (void)culture;
    throw runtime::NotImplementedException();
}

} // namespace WpfGuiHelpers
