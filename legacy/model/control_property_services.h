#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/button_text.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace KorvaneWpfControls {

class ControlProperty;

// What the legacy control model needs of the host: format analysis, record conversion, units and value
// texts. The forwarders, a room above the model, implement it and register their factory; every model
// creates its own instance.
class FORMLOOM_EXPORT IControlPropertyServices {
public:
    virtual ~IControlPropertyServices();

    // A new model from a format text (uninitialised for an empty text).
    virtual std::unique_ptr<ControlProperty> GetAnalysedControlInfo(const wchar_t* formatText, int ablauf,
                                                                    int bereich, int buttonProperty) = 0;
    // A new model from a host record, its flags from the button property.
    virtual std::unique_ptr<ControlProperty> UpdatePropertyOfControl(const BUTTONTEXT* record, int ablauf,
                                                                     int bereich, int buttonProperty) = 0;
    // Writes the model into the record (reset to the host's default first).
    virtual void UpdateButtonTextStruct(ControlProperty& model, BUTTONTEXT* record) = 0;
    // Has the host analyse the first `length` characters of a format text into the record.
    virtual void CreateButtonTextStruct(const wchar_t* formatText, int length, BUTTONTEXT* record) = 0;

    virtual double GetActualUnitConverterForLength() = 0;
    virtual double GetActualUnitConverterForAngle() = 0;
    virtual double GetActualUnitConverterForCurrency() = 0;
    // The host's feet-decimal setting (0 when the host does not run).
    virtual int GetFeetD() = 0;
    // The format adapted to the attribute and its decimals ("" when the host does not run).
    virtual QString SetTevFormat(const QString& format, int attributeNumber, int& precision) = 0;

    // Value texts of the host's general converter.
    virtual QString GetStringFromObject(bool factorOn, int precision, int outputFormat, int inputMode,
                                        int fraction, double value) = 0;
    virtual QVariant GetObjectFromString(bool factorOn, int precision, int inputMode, int fraction,
                                         const QString& text) = 0;
};

using ControlPropertyServicesFactory = std::function<std::unique_ptr<IControlPropertyServices>()>;

// Installs the factory every new model asks for its services; returns the previous one.
ControlPropertyServicesFactory SetControlPropertyServicesFactory(ControlPropertyServicesFactory f);
// A new instance from the installed factory; null when none is installed.
std::unique_ptr<IControlPropertyServices> CreateControlPropertyServices();

} // namespace KorvaneWpfControls
