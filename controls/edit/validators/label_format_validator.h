#pragma once

#include "controls/edit/i_edit_box_validator.h"
#include "include/formloom/formloom_export.h"

#include <QString>

namespace Korvane::ExternalValidator {

// Checks the first label of an axis row against the row's label format (numbers or letters).
class FORMLOOM_EXPORT LabelFormatValidator : public KorvaneWpfControls::IEditBoxValidator {
public:
    explicit LabelFormatValidator(const QString& prefixTooltipString);

    // The host's label format number the text is checked against (0 until set).
    void SetFormatType(int formatType) { m_formatType = formatType; }

    bool Validate(const QVariant& objectToValidate) override;
    // Always false.
    bool ValidateItem(const QVariant& objectToValidate, const QUuid& propertyItemIdentificator) override;
    // The text unchanged.
    QString GetCorrectText(const QString& stringToCorrect) override;
    // The prefix.
    QString GetTooltipText() override;
    // Host message 400909; true.
    bool GetErrorMessage(QString& title, QString& message) override;
    void SetOriginalContent(const QVariant& originalContent) override;

private:
    QString m_prefixTooltip;
    QString m_originalText;
    int m_formatType = 0;
};

} // namespace Korvane::ExternalValidator
