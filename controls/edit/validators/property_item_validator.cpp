/*
 * Wraps a value in a host setting object and lets the host's property data judge it. ValidateItem
 * does the whole check, since Validate receives no property id to work with. Nothing is kept
 * between calls: the manager and its data are fetched each time, and the setting lives for one
 * call.
 */
#include "controls/edit/validators/property_item_validator.h"

#include "controls/edit/validators/validator_texts.h"
#include "include/tevkor/element_properties.h"
#include "include/tevkor/setting_values.h"
#include "include/tevkor/user_messages.h"
#include "services/utilities/guid_conversion.h"

#include <memory>

namespace Korvane::ExternalValidator {

namespace {

using WpfGuiHelpers::ToGuid;

constexpr int PropertyMessage = 3300080;

// Setting values are released through their own operation, never deleted.
struct ReleaseSetting {
    void operator()(ISettingValue* value) const {
        if (value)
            value->Release();
    }
};
using SettingPtr = std::unique_ptr<ISettingValue, ReleaseSetting>;

// Picks the setting class from the stored type without converting, so the text "12" stays a text
// setting. A bool or a 64-bit integer has no case here and gives null, which ValidateItem turns
// into false.
SettingPtr SettingOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return SettingPtr(new CStringSetting(value.toString().toStdWString()));
    case QMetaType::Double:
        return SettingPtr(new CDoubleSetting(value.toDouble()));
    case QMetaType::Int:
        return SettingPtr(new CIntSetting(value.toInt()));
    default:
        return nullptr;
    }
}

} // namespace

PropertyItemValidator::PropertyItemValidator() = default;

bool PropertyItemValidator::Validate(const QVariant&) {
    return false;
}

bool PropertyItemValidator::ValidateItem(const QVariant& objectToValidate,
                                         const QUuid& propertyItemIdentificator) {
    if (propertyItemIdentificator.isNull())
        return false;
    IElementPropertyManager* manager = GetElementPropertyManager();
    IElementPropertyData* data = manager ? manager->GetPropertyData() : nullptr;
    if (!data)
        return false;
    // Declared outside the try block, so the setting is released on return whether the check
    // succeeds or throws.
    const SettingPtr setting = SettingOf(objectToValidate);
    if (!setting)
        return false;
    try {
        return data->ValidatePropertyValue(*setting, ToGuid(propertyItemIdentificator), {});
    } catch (CElementPropertyException* exception) {
        // The exception arrives as a pointer, so this handler has to free it. The failure is
        // logged and counts as an invalid value.
        delete exception;
        lfperrC("\n PropertyItemValidator: ValidateItem() - failed");
        return false;
    }
}

QString PropertyItemValidator::GetCorrectText(const QString& stringToCorrect) {
    return stringToCorrect;
}

QString PropertyItemValidator::GetTooltipText() {
    return QString(QLatin1StringView(""));
}

bool PropertyItemValidator::GetErrorMessage(QString& title, QString& message) {
    ValidatorTexts::Message(PropertyMessage, {}, title, message);
    return true;
}

void PropertyItemValidator::SetOriginalContent(const QVariant&) {}

} // namespace Korvane::ExternalValidator
