/*
 * Picks one of two localized unit texts by a bool and looks it up on every conversion; the way
 * back throws for any value, so bindings must be one way.
 */
#include "services/converters/unit_kg_to_lbs_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"
#include "services/localization/localize_extension.h"

namespace WpfGuiHelpers {

QVariant UnitKgToLbsConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                       const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    // Both numbers are text ids for GetKorvplotText, so they must stay in step with the texts
    // stored there.
    constexpr quint32 PoundsText = 401084;
    constexpr quint32 KilogramsText = 1400461;
    return LocalizeExtension::GetKorvplotText(value.toBool() ? PoundsText : KilogramsText);
}

QVariant UnitKgToLbsConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                           const QVariant& parameter, const QLocale& culture) const {
    (void)value, (void)sourceType, (void)parameter, (void)culture;
    throw runtime::NotImplementedException();
}

} // namespace WpfGuiHelpers
