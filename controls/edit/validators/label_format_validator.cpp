/*
 * Accepts a label when the host's axis description rules can read it under the chosen format.
 * SetFormatType has to come before Validate, because the check passes the stored number on.
 * GetErrorMessage works from a constant message number and so needs no earlier check.
 */
#include "controls/edit/validators/label_format_validator.h"

#include "controls/edit/validators/validator_texts.h"
#include "include/tevkor/axis_description.h"

namespace Korvane::ExternalValidator {

namespace {
constexpr int LabelFormatMessage = 400909;
}

LabelFormatValidator::LabelFormatValidator(const QString& prefixTooltipString)
    : m_prefixTooltip(prefixTooltipString) {}

bool LabelFormatValidator::Validate(const QVariant& objectToValidate) {
    // The type must match exactly: an int variant holding 5 is refused, not turned into the text
    // "5".
    if (objectToValidate.typeId() != QMetaType::QString)
        return false;
    // The host call needs a pair to write to; it is dropped on return, and only the verdict leaves
    // this method.
    std::pair<int, int> label;
    return Korvane::Skeleton::DescriptionPropertiesUtils::ValidateAxisFormatText(
        Korvane::Skeleton::ConvertDescriptionFormatFromInt(m_formatType),
        objectToValidate.toString().toStdWString(), label);
}

bool LabelFormatValidator::ValidateItem(const QVariant&, const QUuid&) {
    return false;
}

QString LabelFormatValidator::GetCorrectText(const QString& stringToCorrect) {
    return stringToCorrect;
}

QString LabelFormatValidator::GetTooltipText() {
    return m_prefixTooltip;
}

bool LabelFormatValidator::GetErrorMessage(QString& title, QString& message) {
    ValidatorTexts::Message(LabelFormatMessage, {}, title, message);
    return true;
}

void LabelFormatValidator::SetOriginalContent(const QVariant& originalContent) {
    m_originalText = originalContent.toString();
}

} // namespace Korvane::ExternalValidator
