#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaType>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <memory>

namespace KorvaneWpfControls {

// An outside check of an edit box's value: the validators of the services and managed dialogs take part in
// the box's content check through this. Called on the GUI thread, during typing and at commit.
class FORMLOOM_EXPORT IEditBoxValidator {
public:
    virtual ~IEditBoxValidator();

    // Whether the value (what the box would write back) is acceptable; used with `BasicExternal`.
    virtual bool Validate(const QVariant& objectToValidate) = 0;
    // The same for the property item `propertyItemIdentificator`; used with `ComplexWithDependencies`.
    virtual bool ValidateItem(const QVariant& objectToValidate, const QUuid& propertyItemIdentificator) = 0;
    // The text the box shows instead of `stringToCorrect`; used with `BasicExternal`.
    virtual QString GetCorrectText(const QString& stringToCorrect) = 0;
    // The box's tool tip; used with `BasicExternal`.
    virtual QString GetTooltipText() = 0;
    // True, with the caption and text of the message for the current error, when the validator has one.
    virtual bool GetErrorMessage(QString& title, QString& message) = 0;
    // Receives the full shown text after every programmatic text change; used with `BasicExternal`.
    virtual void SetOriginalContent(const QVariant& originalContent) = 0;
};

} // namespace KorvaneWpfControls

Q_DECLARE_METATYPE(std::shared_ptr<KorvaneWpfControls::IEditBoxValidator>)
