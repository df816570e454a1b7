/*
 * Converts a boolean to Visible or Collapsed and back, treating values of other types as not
 * shown.
 */
#include "include/tevkor/control_kit.h"
#include "platform/ui/framework_element.h"

QVariant VisibilityConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                      const QLocale& culture) const {
    (void)targetType, (void)parameter, (void)culture;
    // The type is tested first because toBool alone would also accept the number 1.
    const bool shown = value.typeId() == QMetaType::Bool && value.toBool();
    return QVariant::fromValue(shown ? ui::Visibility::Visible : ui::Visibility::Collapsed);
}

QVariant VisibilityConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                          const QVariant& parameter, const QLocale& culture) const {
    (void)sourceType, (void)parameter, (void)culture;
    // The exact type is required, since QVariant can convert a plain number to an enum.
    return value.value<ui::Visibility>() == ui::Visibility::Visible &&
           value.metaType() == QMetaType::fromType<ui::Visibility>();
}
