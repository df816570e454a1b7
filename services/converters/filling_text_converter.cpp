/*
 * Lets a valid filling number through and replaces other input with a localized text, so the
 * target must cope with both an int and text.
 */
#include "services/converters/filling_text_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"
#include "services/localization/localize_extension.h"

namespace WpfGuiHelpers {

QVariant FillingTextConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                       const QLocale& culture) const {
    (void)targetType, (void)culture, (void)parameter;
    constexpr int LastFilling = 255;
    constexpr quint32 NoFillingText = 1000055;
    bool ok = false;
    const int number = value.toInt(&ok);
    // toInt also succeeds for the text "12" or a double, so the type is checked as well. The ints
    // 0 and 255 pass, while -1 and 256 get the text.
    if (ok && value.typeId() == QMetaType::Int && number >= 0 && number <= LastFilling)
        return number;
    return LocalizeExtension(QString::number(NoFillingText)).ProvideValue();
}

QVariant FillingTextConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                           const QVariant& parameter, const QLocale& culture) const {
    (void)value, (void)sourceType, (void)parameter, (void)culture;
    // The text does not tell which input it replaced, so there is no way back.
    throw runtime::InvalidOperationException(
        QStringLiteral("With high probability, it makes no sense to convert text to ID"));
}

} // namespace WpfGuiHelpers
