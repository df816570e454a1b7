/*
 * Passes a schema text to the host's mark-number rules and reports failures under one constant
 * message number. The verdict depends on the given value alone, so Validate may be called at any
 * time and in any order.
 */
#include "controls/edit/validators/schema_validator.h"

#include "controls/edit/validators/validator_texts.h"
#include "include/tevkor/mark_numbering.h"

namespace Korvane::ExternalValidator {

namespace {
constexpr int SchemaMessage = 400919;
}

SchemaValidator::SchemaValidator() = default;

bool SchemaValidator::Validate(const QVariant& objectToValidate) {
    // A variant without a value is refused here, while one holding an empty string goes on and
    // passes.
    if (objectToValidate.typeId() != QMetaType::QString)
        return false;
    const QString schema = objectToValidate.toString();
    // The empty case stands first, so the host rule is not asked about an empty schema.
    return schema.isEmpty() ||
           Korvane::MarkNumbering::MarkNumberHandling::IsMarkNumberSchemaValid(schema.toStdWString());
}

bool SchemaValidator::ValidateItem(const QVariant&, const QUuid&) {
    return false;
}

QString SchemaValidator::GetCorrectText(const QString& stringToCorrect) {
    return stringToCorrect;
}

QString SchemaValidator::GetTooltipText() {
    return m_prefixTooltip;
}

bool SchemaValidator::GetErrorMessage(QString& title, QString& message) {
    ValidatorTexts::Message(SchemaMessage, {}, title, message);
    return true;
}

void SchemaValidator::SetOriginalContent(const QVariant& originalContent) {
    m_originalText = originalContent.toString();
}

} // namespace Korvane::ExternalValidator
