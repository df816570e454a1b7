#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/button_text.h"
#include "legacy/forwarders/string_convert_forwarder.h"
#include "legacy/model/control_property_services.h"

#include <QString>

#include <memory>

class QWidget;
class CQ_AttribSet;
struct Attrib19er_t;

namespace KorvaneWpfControls {
class ControlProperty;
}

namespace NativeCallForwarders {

// The front to the host's legacy-control services: format analysis, the conversion between the host's
// BUTTONTEXT record and the control model, an item's start and end methods, the exchange of item values
// with an attribute set, and the host's units and currencies. Stateless; host queries give neutral values
// while the host does not run.
class FORMLOOM_EXPORT ControlPropertyForwarder : public KorvaneWpfControls::IControlPropertyServices {
public:
    using ControlProperty = KorvaneWpfControls::ControlProperty;

    ControlPropertyForwarder();
    ~ControlPropertyForwarder() override;

    // A new model analysed from the format text, its flags from the button property. An empty or
    // malformed text gives an uninitialised model.
    std::unique_ptr<ControlProperty> GetAnalysedControlInfo(const wchar_t* formatText, int ablauf,
                                                            int bereich, int buttonProperty) override;
    // A new model from the record, then its flags from the button property.
    std::unique_ptr<ControlProperty> UpdatePropertyOfControl(const BUTTONTEXT* record, int ablauf,
                                                             int bereich, int buttonProperty) override;
    // Resets the record to the host's default and writes the model into it.
    void UpdateButtonTextStruct(ControlProperty& model, BUTTONTEXT* record) override;
    // The host's analysis of the first `length` characters of the format text into the record.
    void CreateButtonTextStruct(const wchar_t* formatText, int length, BUTTONTEXT* record) override;

    // Record to model; a null record only marks the model uninitialised. The result is IsInitialized.
    bool SetPropertyOfControlFromButtonText(const BUTTONTEXT* record, int ablauf, int bereich,
                                            ControlProperty& model);
    // Model to record; an uninitialised model writes the host's default record and gives false.
    bool SetButtonTextFromPropertyOfControl(ControlProperty& model, BUTTONTEXT* record);
    // Record to model, then the flags; the result is that of the flag analysis.
    bool SetPropertyOfControlFromKorvane(const BUTTONTEXT* record, int ablauf, int bereich,
                                         int buttonProperty, ControlProperty& model);

    // The item's start method through the host; with `readBack` the record the method filled comes back
    // into the model. True.
    bool StartMethodsOfInternalRespons(ControlProperty& model, void* arrayData, int ablauf, int bereich,
                                       bool readBack);
    // The item's end method, then optionally the removal of the item's internal database and the read-back.
    bool CloseMethodsOfInternalRespons(ControlProperty& model, void* arrayData, int ablauf, int bereich,
                                       void* result, bool readBack, bool removeInternalDatabase);
    // The host's array-data test of a converted mask.
    int StartMethodsOfArrayDatatestForXaml(void* arrayData, int ablauf, int bereich, int testType,
                                           int checkTextLength);

    // Shows the attribute of the set that the model is bound to in the control. True when nothing had
    // to be shown or it was shown; `updateNecessary` tells whether the control's value was set.
    bool UpdateControlFromAttributes(QWidget& control, ControlProperty& model, CQ_AttribSet* attribSet,
                                     bool& updateNecessary);
    // Writes the control's value into the attribute of the set that the model is bound to.
    bool UpdateAttributesFromControl(QWidget& control, ControlProperty& model, CQ_AttribSet* attribSet,
                                     const void* resourceBuffer);
    // The value step of UpdateControlFromAttributes for controls other than check boxes and radios.
    bool FillControlFromAttrib(QWidget& control, ControlProperty& model, const Attrib19er_t& attribute);
    // The value step of UpdateAttributesFromControl.
    bool FillAttribFromControl(QWidget& control, ControlProperty& model, Attrib19er_t& attribute);
    // Reports a stored attribute whose type does not suit the item, on the error output and by message.
    void ProblemByFormat(int storedType, int buttonType);

    double GetActualUnitConverterForLength() override;
    double GetActualUnitConverterForAngle() override;
    // The current angle unit (1).
    int GetActualAngleType();
    int GetFeetD() override;
    // The inch-fraction setting (0).
    int GetFraction();
    double GetActualUnitConverterForCurrency() override;
    double GetActualUnitConverterForWeight() { return 1.0; }
    double GetActualUnitConverterForLengthArea() { return 1.0; }
    double GetActualUnitConverterForLoad() { return 1.0; }
    double GetActualUnitConverterForDensity() { return 1.0; }
    double GetActualUnitConverterForCountPerLength() { return 1.0; }
    // The code of the current currency ("").
    QString GetActualCurrencyCode();
    // 1 / the rate of a currency (1.0).
    double GetUnitConverterForCurrency(int currency);
    // The code of a currency ("").
    QString GetCurrencyCode(int currency);
    QString SetTevFormat(const QString& format, int attributeNumber, int& precision) override;

    QString GetStringFromObject(bool factorOn, int precision, int outputFormat, int inputMode, int fraction,
                                double value) override;
    QVariant GetObjectFromString(bool factorOn, int precision, int inputMode, int fraction,
                                 const QString& text) override;

private:
    double RealDivisor(QWidget& control, ControlProperty& model);
    StringConvertForwarder m_strings;
};

} // namespace NativeCallForwarders
