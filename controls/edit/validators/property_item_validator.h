#pragma once

#include "controls/edit/i_edit_box_validator.h"
#include "include/formloom/formloom_export.h"

namespace Korvane::ExternalValidator {

// Checks a value against the rules of one element property of the host; the property is named by the
// box's property item id.
class FORMLOOM_EXPORT PropertyItemValidator : public KorvaneWpfControls::IEditBoxValidator {
public:
    PropertyItemValidator();

    // Always false: a property value needs its property.
    bool Validate(const QVariant& objectToValidate) override;
    // A text, double or 32-bit int checked by the property's rule; false for an empty id, no property data,
    // another type or a property the host does not know.
    bool ValidateItem(const QVariant& objectToValidate, const QUuid& propertyItemIdentificator) override;
    // The text unchanged.
    QString GetCorrectText(const QString& stringToCorrect) override;
    // Empty.
    QString GetTooltipText() override;
    // Host message 3300080; true.
    bool GetErrorMessage(QString& title, QString& message) override;
    // Nothing to keep.
    void SetOriginalContent(const QVariant& originalContent) override;
};

} // namespace Korvane::ExternalValidator
