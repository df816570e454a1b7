#pragma once

#include "controls/edit/i_edit_box_validator.h"
#include "include/formloom/formloom_export.h"

#include <QString>

namespace Korvane::ExternalValidator {

// Checks a mark-number schema; an empty schema is valid (numbering then uses the default).
class FORMLOOM_EXPORT SchemaValidator : public KorvaneWpfControls::IEditBoxValidator {
public:
    SchemaValidator();

    bool Validate(const QVariant& objectToValidate) override;
    // Always false.
    bool ValidateItem(const QVariant& objectToValidate, const QUuid& propertyItemIdentificator) override;
    // The text unchanged.
    QString GetCorrectText(const QString& stringToCorrect) override;
    // No tool tip of its own: a null text.
    QString GetTooltipText() override;
    // Host message 400919; true.
    bool GetErrorMessage(QString& title, QString& message) override;
    void SetOriginalContent(const QVariant& originalContent) override;

private:
    QString m_prefixTooltip; // never set
    QString m_originalText;
};

} // namespace Korvane::ExternalValidator
