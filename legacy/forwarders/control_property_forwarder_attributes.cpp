/*
 * Moves item values between host attribute sets and controls, in both directions. Both directions
 * first resolve an attribute number for the model, then branch on check box, radio or other item.
 * The first two are handled in place through their checked state, while other items go through the
 * two Fill methods, which reach the control by way of the mask item access object. RealDivisor
 * serves both Fill methods, so a real is divided on its way to the control and multiplied by the
 * same factor on its way back. Type conflicts found while showing a value are reported through
 * ProblemByFormat.
 */
#include "legacy/forwarders/control_property_forwarder.h"

#include "engine/startup/korvane_process_state.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/attributes.h"
#include "include/tevkor/unit_settings.h"
#include "include/tevkor/user_messages.h"
#include "include/tevkor/value_conversion.h"
#include "legacy/forwarders/mask_item_access.h"
#include "legacy/model/control_property.h"
#include "legacy/model/control_property_codes.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/button_base.h"

#include <QAbstractButton>
#include <QWidget>

#include <array>
#include <cmath>
#include <cwchar>
#include <memory>

namespace NativeCallForwarders {

using KorvaneWpfControls::ControlProperty;
using CP = ControlProperty;

namespace {

constexpr int FormatMismatchMessage = 1400065;
constexpr int UnsupportedTypeMessage = 1400061;
constexpr int AttributeNotShownMessage = 1400001;
constexpr int AttributeMessageSeconds = 3;
// Serves both as the size of the date buffer and as the limit passed to the conversion, so the two
// cannot drift apart.
constexpr int DateTextCapacity = 12;
constexpr int DateLocale = 1024;
// Limit in characters for text taken from an attribute, and the fixed width to which attribute
// names are padded before the lookup by name.
constexpr int MaxTextLength = 255;
constexpr int DecimalBase = 10;
// Passed to ProblemByFormat as the button type for check boxes and radios, which it prints as
// "Schalter" instead of looking up a type name.
constexpr wchar_t ButtonTypeSwitch = L'S';
const QString Unknown = QStringLiteral("?");

bool Running() {
    return KorvaneProcessState::IsKorvaneRunning();
}

// The host attribute number a model is bound to by its own number, or 0.
int BoundAttribute(const ControlProperty& model) {
    // Other enum values of zero or below yield 0, and both callers treat a number of 0 or less as
    // not bound.
    const CP::ButtonAttrEnum attribute = model.GetValue(CP::ButtonAttributeProperty);
    if (attribute == CP::ATTRNR_CUSTOM_NUMBER || attribute > 0)
        return model.ConvertButtonAttributeToKorvane();
    return 0;
}

// Goes by the Qt meta-object, so a derived class passes too; the name has to include the
// namespace.
bool IsClass(const QWidget& control, const char* className) {
    return control.inherits(className);
}

// Called before the checked state is read or set, so a control of the wrong class stops the
// exchange with an exception.
void RequireClass(const QWidget& control, const char* className, const char* message) {
    if (!IsClass(control, className))
        throw runtime::ArgumentException(message);
}

// Check boxes and radios keep their state in IsChecked; plain Qt buttons in the widget.
bool IsChecked(const QWidget& control) {
    // The property is an optional: a state that is not set reads as unchecked.
    if (const auto* button = dynamic_cast<const ui::ButtonBase*>(&control))
        return button->GetValue(ui::ButtonBase::IsCheckedProperty).value_or(false);
    // A widget that is neither kind of button also reads as unchecked.
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    return button && button->isChecked();
}

void SetChecked(QWidget& control, bool checked) {
    if (auto* button = dynamic_cast<ui::ButtonBase*>(&control)) {
        button->SetCurrentValue(ui::ButtonBase::IsCheckedProperty, std::optional<bool>(checked));
        return;
    }
    // A widget that is neither kind of button is left alone without an error.
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setChecked(checked);
}

// A null text pointer becomes an empty string, so callers need no check of their own.
QString TextOf(const Attrib19er_t& attribute) {
    return attribute.value.text ? QString::fromWCharArray(attribute.value.text) : QString::fromLatin1("");
}

const char* TypeName(int type) {
    switch (type) {
    case AttribType::Text:
        return "Text";
    case AttribType::Date:
        return "Datum";
    case AttribType::Integer:
        return "Ganzzahl";
    case AttribType::Real:
        return "Fliesskomma Zahl";
    default:
        return "unbekannt";
    }
}

} // namespace

// Only reports: the caller decides whether the value is still shown. FillControlFromAttrib, for
// instance, reports a date in a text item and shows it all the same.
void ControlPropertyForwarder::ProblemByFormat(int storedType, int buttonType) {
    lfperrC("ze19er: \n");
    lfperrC("ze19er: unterschiedliche Formate \n");
    lfperrC("ze19er: Format des abgespeicherten Attributs = %s\n", TypeName(storedType));
    lfperrC("ze19er: Format des Darstellungsbutton = %s\n",
            buttonType == ButtonTypeSwitch ? "Schalter" : TypeName(buttonType));
    lfperrC("ze19er: \n");
    sendGuiMessage(FormatMismatchMessage, nullptr);
}

// A model without a bound number, or a set without that attribute, leaves the control as it is and
// counts as success. For check boxes and radios `updateNecessary` stays false even when their
// state was set here; only a successful FillControlFromAttrib raises it.
bool ControlPropertyForwarder::UpdateControlFromAttributes(QWidget& control, ControlProperty& model,
                                                           CQ_AttribSet* attribSet, bool& updateNecessary) {
    if (!Running())
        return true;
    if (!attribSet)
        throw runtime::ArgumentException("\nUpdateControlFromAttributes() : ptrAttribSet is a nullpointer\n");
    updateNecessary = false;
    const int number = BoundAttribute(model);
    if (number <= 0)
        return true;
    const Attrib19er_t* attribute = attribSet->getAttribValue(number);
    if (!attribute)
        return true;

    bool result = true;
    if (model.IsCheckBoxOn()) {
        RequireClass(
            control, "KorvaneWpfControls::KorvaneCheckBox",
            "\nUpdateControlFromAttributes() :FrameworkElement have to be type of  KorvaneCheckBox\n");
        // The stored type picks the test. An integer 2 checks the box, but a text does so only
        // when it is exactly "1"; "01" or "1 " leaves it unchecked.
        switch (attribute->type) {
        case AttribType::Real:
            SetChecked(control, real2int(attribute->value.real) != 0);
            break;
        case AttribType::Integer:
            SetChecked(control, attribute->value.integer != 0);
            break;
        case AttribType::Text:
            SetChecked(control, TextOf(*attribute) == QLatin1String("1"));
            break;
        default:
            ProblemByFormat(attribute->type, ButtonTypeSwitch);
            SetChecked(control, false);
            result = false;
            break;
        }
    } else if (model.IsRadio_1On()) {
        RequireClass(
            control, "KorvaneWpfControls::KorvaneRadioButton",
            "\nUpdateControlFromAttributes() :FrameworkElement have to be type of  KorvaneRadioButton\n");
        // The model's displayed value is the value this radio stands for. If it holds 2, a stored
        // integer 2 checks the button and 3 unchecks it. Reals are compared exactly and without
        // RealDivisor, matching the write direction, which does not scale radio values either.
        switch (attribute->type) {
        case AttribType::Real:
            SetChecked(control,
                       attribute->value.real == model.GetValue(CP::DisplayedDValProperty).toDouble());
            break;
        case AttribType::Integer:
            SetChecked(control,
                       attribute->value.integer == model.GetValue(CP::DisplayedIValProperty).toInt());
            break;
        case AttribType::Text:
            SetChecked(control, TextOf(*attribute) == model.GetValue(CP::DisplayedSValProperty));
            break;
        default:
            ProblemByFormat(attribute->type, ButtonTypeSwitch);
            SetChecked(control, false);
            result = false;
            break;
        }
    } else {
        result = FillControlFromAttrib(control, model, *attribute);
        if (result)
            updateNecessary = true;
    }
    // Comes in addition to the message already sent for the type conflict or the unsupported data
    // type.
    if (!result)
        sendGuiMessageTimer(AttributeNotShownMessage, nullptr, AttributeMessageSeconds);
    return result;
}

// The factor between a stored real and the shown one. FillControlFromAttrib divides by it and
// FillAttribFromControl multiplies by it, so a change here affects both directions. With a
// dimension code of 3 the factor is 1000: a stored 2500 is shown as 2.5 and written back as 2500.
double ControlPropertyForwarder::RealDivisor(QWidget& control, ControlProperty& model) {
    // Edit boxes exchange the stored value unscaled, whatever dimension or format the model has.
    if (IsClass(control, "KorvaneWpfControls::KorvaneEditBox"))
        return 1.0;
    const int code = model.ConvertDisplayedDimensionTypeToKorvane();
    if (code != 0)
        return double(real2int(std::pow(double(DecimalBase), code)));
    // Without a dimension code the host's current length or angle unit applies, but only to these
    // two formats and only at precision 0.
    const CP::FormatTypeEnum format = model.GetValue(CP::FormatTypeProperty);
    const int precision = model.GetValue(CP::PrecisionProperty);
    if (format == CP::FormatType_TevFloat && precision == 0)
        return GetActualUnitConverterForLength();
    if (format == CP::FormatType_TevAngle && precision == 0)
        return GetActualUnitConverterForAngle();
    return 1.0;
}

// Works in three steps: convert the attribute to `text` or `value` according to the model's data
// type, store the result in the model if the conversion succeeded, then pass it to the control.
bool ControlPropertyForwarder::FillControlFromAttrib(QWidget& control, ControlProperty& model,
                                                     const Attrib19er_t& attribute) {
    const CP::DataTypeEnum dataType = model.GetValue(CP::DataTypeProperty);
    QString text;
    double value = 0;
    bool ok = true;
    switch (dataType) {
    case CP::DType_String:
        switch (attribute.type) {
        case AttribType::Text:
            text = TextOf(attribute).left(MaxTextLength);
            break;
        // Counts as success: the conflict is reported, but the formatted date still goes into the
        // model and the control.
        case AttribType::Date: {
            std::array<wchar_t, DateTextCapacity> buffer{};
            DATE_get_DateFromValue(attribute.value.integer, DateLocale, buffer.data(), DateTextCapacity,
                                   false);
            text = QString::fromWCharArray(buffer.data());
            ProblemByFormat(attribute.type, model.ConvertDataTypeToKorvane());
            break;
        }
        case AttribType::Integer:
            text = QString::number(attribute.value.integer);
            break;
        default:
            ProblemByFormat(attribute.type, model.ConvertDataTypeToKorvane());
            text = Unknown;
            ok = false;
            break;
        }
        break;
    // Accepts integers, reals and text. Text is parsed up to the first character that is not a
    // digit, so "12abc" gives 12 and "abc" or a null pointer gives 0.
    case CP::DType_Int:
        if (attribute.type == AttribType::Integer)
            value = attribute.value.integer;
        else if (attribute.type == AttribType::Real)
            value = attribute.value.real;
        else if (attribute.type == AttribType::Text)
            value = attribute.value.text ? int(std::wcstol(attribute.value.text, nullptr, DecimalBase)) : 0;
        else {
            ProblemByFormat(attribute.type, model.ConvertDataTypeToKorvane());
            ok = false;
        }
        break;
    case CP::DType_Real:
        if (attribute.type == AttribType::Real || attribute.type == AttribType::Integer) {
            const double stored =
                attribute.type == AttribType::Real ? attribute.value.real : double(attribute.value.integer);
            const double divisor = RealDivisor(control, model);
            // A factor of 0 would make the division meaningless, so the stored value is then taken
            // unscaled.
            value = divisor != 0.0 ? stored / divisor : stored;
        } else {
            ProblemByFormat(attribute.type, model.ConvertDataTypeToKorvane());
            ok = false;
        }
        break;
    case CP::DType_Date:
        if (attribute.type == AttribType::Date) {
            value = attribute.value.integer;
        } else {
            ProblemByFormat(attribute.type, model.ConvertDataTypeToKorvane());
            text = Unknown;
            ok = false;
        }
        break;
    default:
        // Returns before the model or the control has been touched.
        sendGuiMessage(UnsupportedTypeMessage, nullptr);
        return false;
    }

    // Buttons and labels show the model's display values: they carry the value as well, or the control
    // would show 0 and write it back.
    if (ok) {
        if (dataType == CP::DType_String)
            model.SetValue(CP::DisplayedSValProperty, text);
        else if (dataType == CP::DType_Int)
            model.SetValue(CP::DisplayedIValProperty, QVariant(real2int(value)));
        else
            model.SetValue(CP::DisplayedDValProperty, QVariant(value));
    }

    // Without an access object the model has its new value but the control is not updated; the
    // result still tells only whether the conversion worked.
    const std::shared_ptr<IMaskItemAccess> access = MaskItemAccess();
    if (!access)
        return ok;
    KORWEN_DlgItemTemplate record;
    record.Ablauf = std::uint16_t(model.GetAblaufNum());
    record.Bereich = std::uint16_t(model.GetBereichNum());
    record.ItemType = std::int32_t(KorWEN_TypeItem::Button);
    // Text items are written even after a failed conversion, so the user sees "?" while the model
    // keeps its former text. Other items are left untouched on failure.
    if (dataType == CP::DType_String) {
        record.State = KorWenState::Text;
        record.Text = text.toStdWString();
        access->UpdateControl(control, record);
    } else if (ok) {
        record.State = KorWenState::Value;
        record.Value = value;
        access->UpdateControl(control, record);
    }
    return ok;
}

// The result is true when the attribute was inserted or there was nothing to write, false when no
// value was taken from the control. The set and the resource buffer are checked even if the model
// later proves unbound.
bool ControlPropertyForwarder::UpdateAttributesFromControl(QWidget& control, ControlProperty& model,
                                                           CQ_AttribSet* attribSet,
                                                           const void* resourceBuffer) {
    if (!Running())
        return true;
    if (!attribSet)
        throw runtime::ArgumentException("\nUpdateAttributesFromControl() : ptrAttribSet is a nullpointer\n");
    if (!resourceBuffer)
        throw runtime::ArgumentException(
            "\nUpdateAttributesFromControl() : ptrAttribSet is a ptrResBuffer\n");

    int number = BoundAttribute(model);
    if (number <= 0) {
        // Without a number of its own the model may name its attribute in the displayed text. The
        // name is cut or padded with spaces to 255 characters, so one of 5 characters gets 250
        // spaces. A null string skips the lookup.
        const QString shown = model.GetValue(CP::DisplayedSValProperty);
        if (!shown.isNull()) {
            const QString name = shown.left(MaxTextLength).leftJustified(MaxTextLength, QLatin1Char(' '));
            number = holeAttributNummer(resourceBuffer, name.toStdWString().c_str());
        }
    }
    if (number <= 0)
        return true;

    // Owns only an attribute created here; one found in the set is never freed by this method. It
    // releases the structure on every return path, also after the insert, so this relies on
    // insertAttrib not keeping the pointer.
    std::unique_ptr<Attrib19er_t, void (*)(Attrib19er_t*)> fresh(nullptr, _freeAttrStrukt);
    Attrib19er_t* attribute = attribSet->getAttribValue(number);
    if (!attribute) {
        fresh.reset(_initAttrStrukt(0));
        attribute = fresh.get();
        if (!attribute)
            return false;
        // FillAttribFromControl reads the number back from the structure, so it has to be set
        // before that call.
        attribute->number = number;
    }

    const wchar_t type = model.ConvertDataTypeToKorvane();
    if (model.IsCheckBoxOn()) {
        RequireClass(control, "KorvaneWpfControls::KorvaneCheckBox",
                     "UpdateAttributesFromControl() : FrameworkElement have to be type of  KorvaneCheckBox");
        const bool checked = IsChecked(control);
        // The model's data type decides what is written, not the type already stored. A checked
        // box gives 1.0, 1 or "1", each of which UpdateControlFromAttributes reads back as
        // checked.
        if (type == L'R')
            _setRealAttrib(attribute, number, checked ? 1.0 : 0.0);
        else if (type == L'I')
            _setIntAttrib(attribute, number, checked ? 1 : 0);
        else if (type == L'C')
            _setStringAttrib(attribute, number, checked ? L"1" : L"0");
    } else if (model.IsRadio_1On()) {
        RequireClass(
            control, "KorvaneWpfControls::KorvaneRadioButton",
            "UpdateAttributesFromControl() : FrameworkElement have to be type of  KorvaneRadioButton");
        // Leaves the set unchanged. Of several radios bound to the same attribute, only the
        // checked one writes its value, so the order of the calls does not matter.
        if (!IsChecked(control))
            return false;
        if (type == L'R') {
            _setRealAttrib(attribute, number, model.GetValue(CP::DisplayedDValProperty).toDouble());
        } else if (type == L'I') {
            _setIntAttrib(attribute, number, model.GetValue(CP::DisplayedIValProperty).toInt());
        } else if (type == L'C') {
            // An empty text is stored as a single space, as FillAttribFromControl does for other
            // items.
            std::wstring text = StringLeftAligned(model.GetValue(CP::DisplayedSValProperty).toStdWString());
            _setStringAttrib(attribute, number, text.empty() ? L" " : text.c_str());
        }
    } else if (!FillAttribFromControl(control, model, *attribute)) {
        return false;
    }
    attribSet->insertAttrib(attribute);
    return true;
}

// Without an access object the control counts as empty: numbers and dates are written as 0, text
// as a single space. The attribute is only filled here; the caller inserts it.
bool ControlPropertyForwarder::FillAttribFromControl(QWidget& control, ControlProperty& model,
                                                     Attrib19er_t& attribute) {
    const std::shared_ptr<IMaskItemAccess> access = MaskItemAccess();
    const int number = attribute.number;
    switch (model.GetValue(CP::DataTypeProperty)) {
    case CP::DType_Date:
        _setDatumAttrib(&attribute, number, access ? real2int(access->GetItemValue(control)) : 0);
        return true;
    case CP::DType_Real: {
        const double value = access ? access->GetItemValue(control) : 0.0;
        // Reverses the division in FillControlFromAttrib.
        _setRealAttrib(&attribute, number, value * RealDivisor(control, model));
        return true;
    }
    case CP::DType_Int:
        _setIntAttrib(&attribute, number, access ? real2int(access->GetItemValue(control)) : 0);
        return true;
    case CP::DType_String: {
        const std::wstring text =
            StringLeftAligned((access ? access->GetItemText(control) : QString()).toStdWString());
        _setStringAttrib(&attribute, number, text.empty() ? L" " : text.c_str());
        return true;
    }
    default:
        // The attribute has not been changed, and on false the caller skips the insert.
        sendGuiMessage(UnsupportedTypeMessage, nullptr);
        return false;
    }
}

} // namespace NativeCallForwarders
