/*
 * Moves values between the edit box's text, its typed value, its limits and the object bound to
 * it. The typed setters check the box type, bring the value within the limits where the settings
 * ask for it, format it with SetObjectToString, show it and store it as the original. The getters
 * go the other way: they parse the shown text with GetObjectFromString and fall back to zero
 * values. ShowBoundObject and ContentForBinding build on these setters and getters, so a bound
 * object follows the same limits and formats as a value set from code. The stored original ties
 * both directions together, because an untouched double box returns it instead of the rounded
 * text.
 */
#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/edit_box_range_rules.h"
#include "controls/edit/korvane_edit_box_private.h"
#include "include/tevkor/value_holders.h"
#include "services/localization/host_text_lookup.h"

#include "platform/runtime/culture.h"
#include "platform/runtime/exceptions.h"

#include <cmath>

namespace KorvaneWpfControls {

namespace {

using BoxType = KorvaneEditBox::EditBoxTypeEnum;
namespace RR = EditBoxRangeRules;

// Id of the host text that SetDoubleValue shows for a value that is NaN or infinite.
constexpr quint32 NotANumberText = 2600095;

// Brings a property value of mixed type to one of two forms: invalid for unset, or a double. Text
// is read in the C locale after trimming, so " 2.5 " gives 2.5 in every culture. Text that is no
// number, such as "abc", and types not listed give 0.0, not unset, so callers see them as a real
// zero.
QVariant Normalised(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::Double:
        return v;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Float:
        return QVariant(v.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        return ok ? QVariant(d) : QVariant(0.0);
    }
    default:
        return QVariant(0.0);
    }
}

// A number of the bound object or of a text; the text in the current culture, else the invariant one.
std::optional<double> NumberOf(const QString& text) {
    bool ok = false;
    double d = runtime::Culture::Current().toDouble(text.trimmed(), &ok);
    if (!ok)
        d = QLocale::c().toDouble(text.trimmed(), &ok);
    // Text can also parse to infinity or NaN; both count as no number here, so callers get a
    // finite value or none.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Must come before a cast from double to int, because converting a double that int can't hold is
// undefined behaviour. NaN and the infinities fail the first test.
bool FitsInt(double v) {
    return std::isfinite(v) && v >= RR::IntMinimum && v <= RR::IntMaximum;
}

// Whether a number set from code that passes a limit becomes that limit: only under the general input
// check, for the kinds with a plain closed range.
bool ReplacesOutOfRangeValue(KorvaneEditBox::InputCheckTypeEnum check,
                             KorvaneEditBox::BoundaryRestrictionTypeEnum kind) {
    using Kind = KorvaneEditBox::BoundaryRestrictionTypeEnum;
    return check == KorvaneEditBox::InputCheckTypeEnum::InputCheck_General &&
           (kind == Kind::BRT_Default || kind == Kind::BRT_EqualMinMax || kind == Kind::BRT_AbsDefault);
}

// Gives the message for RequireType. The time types have no wording of their own: their setters
// pass IntVal or DoubleVal and so reuse that text. Every type without its own case gets the date
// wording.
const char* TypeWording(BoxType type) {
    switch (type) {
    case BoxType::IntVal:
        return "KorvaneEditBox.EditBoxTypeEnum must be type of EditBoxTypeEnum::IntVal, please configure "
               "it!!";
    case BoxType::DoubleVal:
        return "KorvaneEditBox.EditBoxTypeEnum must be type of EditBoxTypeEnum::DoubleVal, please configure "
               "it!!";
    case BoxType::VectorVal:
        return "KorvaneEditBox.EditBoxTypeEnum must be type of EditBoxTypeEnum::VectorVal, please configure "
               "it!!";
    default:
        return "KorvaneEditBox.EditBoxTypeEnum must be type of EditBoxTypeEnum::DateAs_IntVal, please "
               "configure "
               "it!!";
    }
}

} // namespace

// --- limits

QVariant KorvaneEditBox::MinValue() const {
    return Normalised(GetValue(MinValueProperty));
}

QVariant KorvaneEditBox::MaxValue() const {
    return Normalised(GetValue(MaxValueProperty));
}

QVariant KorvaneEditBox::DefaultValue() const {
    return Normalised(GetValue(DefaultValueProperty));
}

// Reads a numeric property as a double, or as nothing when it is unset or NaN. Callers can then
// compare without a NaN case; infinity is passed on as a limit. It also serves for the default
// value, not just for the minimum and maximum.
std::optional<double> KorvaneEditBox::Private::Limit(const ui::DependencyProperty& property) const {
    const QVariant v = Normalised(q.GetValue(property));
    if (!v.isValid())
        return std::nullopt;
    const double d = v.toDouble();
    if (std::isnan(d))
        return std::nullopt;
    return d;
}

// Throws unless the box has one of the given types. The setters call it first, so a wrong type
// leaves text and original unchanged.
void KorvaneEditBox::Private::RequireType(std::initializer_list<EditBoxTypeEnum> types,
                                          const char* typeName) const {
    const EditBoxTypeEnum type = q.EditBoxType();
    for (EditBoxTypeEnum t : types) {
        if (t == type)
            return;
    }
    throw runtime::ArgumentException(QString::fromLatin1(typeName));
}

// Keeps the value as it was set, with its own type. The type matters later: IsOriginalAsShown
// takes only an original stored as a double, so an int, a string or a date is kept but never
// returned in place of the parsed text.
void KorvaneEditBox::Private::StoreOriginal(const QVariant& value) {
    originalValue = value;
    originalValueInitialised = true;
}

// --- typed setters and getters

bool KorvaneEditBox::SetStringValue(const QString& value) {
    // Unlike the other typed setters, this one does not throw on a wrong type: it turns the box
    // into a StringVal box.
    if (EditBoxType() != BoxType::StringVal)
        d->SetQuietly(EditBoxTypeProperty, QVariant::fromValue(BoxType::StringVal));
    SetTextToEditBox(value, false);
    d->StoreOriginal(value);
    return true;
}

bool KorvaneEditBox::SetIntValue(int value) {
    d->RequireType({BoxType::IntVal, BoxType::TimeVal_HMS}, TypeWording(BoxType::IntVal));
    const BoundaryRestrictionTypeEnum kind = GetValue(BoundaryRestrictionTypeProperty);
    const bool replacing = ReplacesOutOfRangeValue(GetValue(InputCheckTypeProperty), kind);
    const std::optional<double> min = d->Limit(MinValueProperty);
    const std::optional<double> max = d->Limit(MaxValueProperty);
    // Replacing needs both limits; with just one set, the value is shown as given. With limits 0
    // and 10, a value of 15 that the rules report as above the upper boundary becomes 10. FitsInt
    // guards the cast, so a limit outside the int range leaves the value alone.
    if (replacing && min && max) {
        if (RR::IsLowerBoundaryExceeded(value, kind, min, max) && FitsInt(*min))
            value = int(*min);
        else if (RR::IsUpperBoundaryExceeded(value, kind, min, max) && FitsInt(*max))
            value = int(*max);
    }
    const QString text =
        SetObjectToString(QVariant(value), GetValue(DisplayFormatTypeProperty), Precision(), false);
    // A null text means the formatter gave nothing; the plain digits are shown then, so the box
    // never keeps the text of an earlier value.
    SetTextToEditBox(text.isNull() ? QString::number(value) : text, false);
    // By now the value may have been replaced by a limit, so the original matches what the box
    // shows.
    d->StoreOriginal(value);
    return true;
}

// Parses the current text on each call. The result 0 is ambiguous: it stands for a real zero, a
// wrong box type, text that can't be parsed and a number outside the int range.
int KorvaneEditBox::GetIntValue() {
    const BoxType type = EditBoxType();
    if (type != BoxType::IntVal && type != BoxType::TimeVal_HMS)
        return 0;
    const QVariant v = GetObjectFromString(GetTextFromEditBox());
    if (!v.isValid())
        return 0;
    const double d = v.toDouble();
    // Fractions are cut toward zero, so 7.9 gives 7 and -7.9 gives -7.
    return FitsInt(d) ? int(std::trunc(d)) : 0;
}

bool KorvaneEditBox::SetDoubleValue(double value) {
    d->RequireType({BoxType::DoubleVal, BoxType::TimeVal}, TypeWording(BoxType::DoubleVal));
    // An undefined value keeps the box as it is, and the call still reports success.
    if (GetValue(IsUndefinedValueProperty))
        return true;
    // Handled before the limits, since comparisons with NaN are false and could not place it in a
    // range.
    if (!std::isfinite(value)) {
        SetTextToEditBox(WpfGuiHelpers::HostTextLookup::WholeText(NotANumberText), false);
        return true;
    }
    // Only DoubleVal goes through the correction and the limits; a TimeVal box shows the hours as
    // given.
    if (EditBoxType() == BoxType::DoubleVal) {
        d->CorrectDoubleValueAccordingToMinMax(value);
        const BoundaryRestrictionTypeEnum kind = GetValue(BoundaryRestrictionTypeProperty);
        const bool replacing = ReplacesOutOfRangeValue(GetValue(InputCheckTypeProperty), kind);
        const std::optional<double> min = d->Limit(MinValueProperty);
        const std::optional<double> max = d->Limit(MaxValueProperty);
        if (replacing && min && max) {
            // Under BRT_AbsDefault the limits apply to the size of the number, so the sign is put
            // back. With limits 2 and 10, a value of -15 reported as above the upper boundary
            // becomes -10, and -1 reported as below the lower one becomes -2.
            if (RR::IsLowerBoundaryExceeded(value, kind, min, max))
                value = value < 0.0 && kind == BoundaryRestrictionTypeEnum::BRT_AbsDefault ? -*min : *min;
            else if (RR::IsUpperBoundaryExceeded(value, kind, min, max))
                value = value < 0.0 && kind == BoundaryRestrictionTypeEnum::BRT_AbsDefault ? -*max : *max;
        }
    }
    const QString text =
        SetObjectToString(QVariant(value), GetValue(DisplayFormatTypeProperty), Precision(), true);
    SetTextToEditBox(text, false);
    // Stores the full value after any replacement, not the rounded text, so that GetDoubleValue
    // can return the digits the display drops.
    d->StoreOriginal(value);
    return true;
}

// Parses the text, corrects it by the limits and then decides between the parsed number and the
// stored original. A wrong type or text that can't be parsed gives 0.0, which a caller can't tell
// from a real zero.
double KorvaneEditBox::GetDoubleValue() {
    const BoxType type = EditBoxType();
    if (type != BoxType::DoubleVal && type != BoxType::TimeVal)
        return 0.0;
    const QVariant parsedValue = GetObjectFromString(GetTextFromEditBox());
    if (!parsedValue.isValid())
        return 0.0;
    double parsed = parsedValue.toDouble();
    // Times skip both the correction and the original, so a TimeVal box returns just what its text
    // says.
    if (type == BoxType::TimeVal)
        return parsed;
    d->CorrectDoubleValueAccordingToMinMax(parsed);
    return d->IsOriginalAsShown(parsed) ? d->originalValue.toDouble() : parsed;
}

bool KorvaneEditBox::Private::IsOriginalAsShown(double parsed) {
    // An untouched box reads back its own value, not the rounded text: the original counts as unchanged
    // while the parsed text is within the relative error of the original as it would be shown.
    if (!originalValueInitialised || originalValue.typeId() != QMetaType::Double)
        return false;
    // The original takes the same path as the user's text, to a string and back, so both sides
    // carry the same rounding. If 1.23456 is shown as "1.23", it reads back as 1.23; a box still
    // showing "1.23" then matches, and the getter returns 1.23456.
    const double original = originalValue.toDouble();
    const QString shown =
        q.SetObjectToString(QVariant(original), q.GetValue(DisplayFormatTypeProperty), q.Precision(), true);
    const QVariant again = q.GetObjectFromString(shown);
    if (!again.isValid())
        return false;
    const double reparsed = again.toDouble();
    // Two zeros don't count as a match, so a box that shows zero returns the parsed 0.0 even when
    // a small original such as 0.001 was rounded away.
    if (reparsed == 0.0 && parsed == 0.0)
        return false;
    return RR::RelativeDifference(reparsed, parsed) <= GetTBOXRelativeError();
}

bool KorvaneEditBox::SetTimeValue(double hours) {
    // Narrower than the check in SetDoubleValue, which would also accept a DoubleVal box.
    d->RequireType({BoxType::TimeVal}, TypeWording(BoxType::DoubleVal));
    return SetDoubleValue(hours);
}

double KorvaneEditBox::GetTimeValue() {
    return EditBoxType() == BoxType::TimeVal ? GetDoubleValue() : 0.0;
}

bool KorvaneEditBox::SetTimeValue_HMS(int seconds) {
    // SetIntValue accepts IntVal as well; this check limits the call to time boxes before handing
    // the seconds on.
    d->RequireType({BoxType::TimeVal_HMS}, TypeWording(BoxType::IntVal));
    return SetIntValue(seconds);
}

int KorvaneEditBox::GetTimeValue_HMS() {
    return EditBoxType() == BoxType::TimeVal_HMS ? GetIntValue() : 0;
}

bool KorvaneEditBox::SetVectorValue(const QString& value) {
    d->RequireType({BoxType::VectorVal}, TypeWording(BoxType::VectorVal));
    if (GetValue(IsUndefinedValueProperty))
        return true;
    const QString text = SetObjectToString(value, GetValue(DisplayFormatTypeProperty), Precision(), true);
    // If the formatter gives a null text, the vector is shown just as it was passed in.
    SetTextToEditBox(text.isNull() ? value : text, false);
    d->StoreOriginal(value);
    return true;
}

// Reads three numbers separated by semicolons, in the C locale whatever the current culture:
// "1;2.5;3" gives 1, 2.5 and 3. A missing or extra part, an empty part or a number that is not
// finite gives nothing, never a partly filled point.
std::optional<Point3D> KorvaneEditBox::Private::VectorOfText(const QString& userText) {
    const QStringList parts = q.GetObjectFromString(userText).toString().split(QLatin1Char(';'));
    if (parts.size() != 3)
        return std::nullopt;
    double c[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        c[i] = QLocale::c().toDouble(parts[i], &ok);
        if (!ok || !std::isfinite(c[i]))
            return std::nullopt;
    }
    return Point3D{c[0], c[1], c[2]};
}

Point3D KorvaneEditBox::GetVectorValue() {
    if (EditBoxType() != BoxType::VectorVal)
        return Point3D{};
    if (const std::optional<Point3D> v = d->VectorOfText(GetTextFromEditBox()))
        return *v;
    // Only text that is no vector reports a message; a wrong box type returns the default point
    // silently. ContentForBinding calls VectorOfText directly and so raises no message.
    d->HandleMessage(Private::IncorrectVectorMessage, QString());
    return Point3D{};
}

bool KorvaneEditBox::SetDateStrgFromIntValue(int date) {
    d->RequireType({BoxType::DateAs_IntVal}, TypeWording(BoxType::DateAs_IntVal));
    const std::optional<double> min = d->Limit(MinValueProperty);
    const std::optional<double> max = d->Limit(MaxValueProperty);
    // A date outside the limits becomes the system date, not the nearest limit as in SetIntValue.
    // One limit is enough for this test, and the system date is not checked against the limits
    // again.
    if ((min && date < *min) || (max && date > *max))
        date = d->strings.GetSystemDateValue();
    SetTextToEditBox(SetObjectToString(QVariant(date), GetValue(DisplayFormatTypeProperty), 0, false), false);
    d->StoreOriginal(date);
    return true;
}

int KorvaneEditBox::GetDateIntValueFromDateStrg() {
    if (EditBoxType() != BoxType::DateAs_IntVal)
        return 0;
    const QVariant v = GetObjectFromString(GetTextFromEditBox());
    // The parsed value must be an int above 0. All else, including a wrong box type, gives 0,
    // which stands for no date.
    return v.typeId() == QMetaType::Int && v.toInt() > 0 ? v.toInt() : 0;
}

void KorvaneEditBox::SetContentAsString(const QString& valueAsStrg) {
    // Only a null string is refused here; an empty one goes on to the parser, and the box type
    // decides what becomes of it.
    if (valueAsStrg.isNull())
        throw runtime::ArgumentException(
            QStringLiteral("KorvaneEditBox.SetContentAsString:  valueAsStrg is nullptr!!"));
    const QString user = GetTextFromEditBox(valueAsStrg);
    // Built once for the three cases below that can fail. Each of them throws before its setter
    // runs, so rejected input leaves the box unchanged.
    const runtime::ArgumentException cannot(
        QStringLiteral("KorvaneEditBox.SetContentAsString:  can not get the value from the input string!!"));
    const QVariant v = GetObjectFromString(user);
    switch (EditBoxType()) {
    case BoxType::IntVal:
    case BoxType::TimeVal_HMS:
        if (!v.isValid() || !FitsInt(v.toDouble()))
            throw cannot;
        SetIntValue(int(std::trunc(v.toDouble())));
        break;
    case BoxType::DoubleVal:
        if (!v.isValid())
            throw cannot;
        SetDoubleValue(v.toDouble());
        break;
    case BoxType::DateAs_IntVal:
        // The date 0 is accepted here, although GetDateIntValueFromDateStrg uses 0 for no date.
        if (v.typeId() != QMetaType::Int || v.toInt() < 0)
            throw cannot;
        SetDateStrgFromIntValue(v.toInt());
        break;
    default:
        SetStringValue(user);
        break;
    }
}

// Takes the limits in either order: 10 and 2 are stored as 2 and 10. They are kept as doubles, the
// form the limit getters return.
bool KorvaneEditBox::SetMinMax(int minValue, int maxValue) {
    if (minValue > maxValue)
        std::swap(minValue, maxValue);
    SetValue(MinValueProperty, QVariant(double(minValue)));
    SetValue(MaxValueProperty, QVariant(double(maxValue)));
    return true;
}

bool KorvaneEditBox::SetMinMax(double minValue, double maxValue) {
    if (minValue > maxValue)
        std::swap(minValue, maxValue);
    {
        // Both limits are set while this object is alive. The inner block ends its life before
        // CheckMinMaxRange runs, so that the check sees the pair complete.
        Private::SwitchOff off(*d);
        SetValue(MinValueProperty, QVariant(minValue));
        SetValue(MaxValueProperty, QVariant(maxValue));
    }
    d->CheckMinMaxRange();
    // Read back from the properties after the range check and before the dimension factor, so the
    // given limits hold the state between these two steps. Moving either call changes what is
    // remembered.
    d->givenMin = GetValue(MinValueProperty);
    d->givenMax = GetValue(MaxValueProperty);
    d->ApplyDimensionFactor();
    ToolTipExtensionByValidationInfo();
    return true;
}

bool KorvaneEditBox::SetEditBoxType(int type) {
    constexpr int LastSettableType = 7;
    // Tested before the cast to the enum. A number outside 0 to 7 returns false and leaves the
    // type unchanged.
    if (type < 0 || type > LastSettableType)
        return false;
    SetValue(EditBoxTypeProperty, QVariant::fromValue(BoxType(type)));
    return true;
}

// --- the default value

void KorvaneEditBox::Private::ApplyDefaultValuesToEditBox() {
    const QVariant def = q.GetValue(DefaultValueProperty);
    if (!def.isValid() || def.isNull())
        return;
    const bool old = externalValidationSuppressed;
    // External validation stays off while the default is shown. Reset restores the earlier state,
    // not simply false, on each way out, including an exception from a setter, so nested calls
    // keep an outer suppression.
    externalValidationSuppressed = true;
    struct Reset {
        bool& flag;
        bool value;
        ~Reset() { flag = value; }
    } reset{externalValidationSuppressed, old};
    // A default given as text is read as a number too. In a numeric box "2.5" shows 2.5, and a
    // text that is no number counts as 0.0, as Normalised defines.
    const std::optional<double> number = Limit(DefaultValueProperty);
    const bool isText = def.typeId() == QMetaType::QString;
    switch (q.EditBoxType()) {
    case BoxType::DoubleVal:
    case BoxType::TimeVal:
        if (number)
            q.SetDoubleValue(*number);
        break;
    case BoxType::IntVal:
    case BoxType::TimeVal_HMS:
        // A default outside the int range is passed over and the box keeps its text.
        if (number && FitsInt(*number))
            q.SetIntValue(int(std::trunc(*number)));
        break;
    case BoxType::DateAs_IntVal:
        if (number && FitsInt(*number))
            q.SetDateStrgFromIntValue(int(*number));
        break;
    case BoxType::StringVal:
        if (isText) {
            q.SetTextToEditBox(def.toString(), false);
            StoreOriginal(def.toString());
        } else if (number && std::trunc(*number) == 0.0) {
            // Reached by numeric defaults that truncate to zero, such as 0 or 0.4. Another number,
            // such as 5, leaves the text of a string box as it is.
            q.SetTextToEditBox(QString::fromLatin1(""), false);
        }
        break;
    case BoxType::FileName:
    case BoxType::FilePath:
        // File boxes ignore the given default: the property itself is overwritten along with the
        // text.
        SetQuietly(DefaultValueProperty, QString::fromLatin1(""));
        q.SetTextToEditBox(QString::fromLatin1(""), false);
        break;
    case BoxType::VectorVal:
        if (isText)
            q.SetVectorValue(def.toString());
        else
            q.SetTextToEditBox(QString::fromLatin1(""), false);
        break;
    default:
        q.SetTextToEditBox(QString::fromLatin1(""), false);
        break;
    }
}

bool KorvaneEditBox::Private::ShowsDefaultValue() {
    const QVariant def = q.GetValue(DefaultValueProperty);
    if (!def.isValid() || def.isNull())
        return false;
    const QString user = q.GetTextFromEditBox();
    // An empty box counts as showing its default. ContentForBinding relies on this to hand back
    // the default when it is displayed as empty.
    if (user.isEmpty())
        return true;
    const DisplayFormatTypeEnum display = q.GetValue(DisplayFormatTypeProperty);
    const QVariant parsed = q.GetObjectFromString(user);
    if (!parsed.isValid())
        return false;
    // Compares the formatted texts, not the numbers, so two values that look alike at the current
    // precision are the same here. The text is parsed first, which evens out different ways of
    // typing one value.
    const QString shown = q.SetObjectToString(parsed, display, q.Precision(), false);
    return !shown.isNull() && shown == q.SetObjectToString(def, display, q.Precision(), false);
}

// Clears the visible text but stores the default as the original, so the empty box still stands
// for a value.
void KorvaneEditBox::Private::EmptyBoxToDefault() {
    StoreOriginal(q.GetValue(DefaultValueProperty));
    SwitchOff off(*this);
    q.setText(QString());
    checkOn = true;
}

// --- the bound object

void KorvaneEditBox::Private::ShowBoundObject() {
    const QVariant bound = q.GetValue(ObjectForBindingProperty);
    if (!bound.isValid() || bound.isNull())
        return;
    if (q.GetValue(IsDefaultValueDisplayedAsEmptyProperty) && ShowsDefaultValue()) {
        EmptyBoxToDefault();
        return;
    }
    const int id = bound.typeId();
    const bool isText = id == QMetaType::QString;
    const bool isNumber = id == QMetaType::Double || id == QMetaType::Int || id == QMetaType::Float ||
                          id == QMetaType::LongLong;
    // Turns the bound object into a number. Text runs through the same parsing as typed text and
    // gives nothing if that fails, so the box stays as it is; an unsupported type throws instead.
    auto numberOf = [&]() -> std::optional<double> {
        if (isText) {
            const QVariant v = q.GetObjectFromString(q.GetTextFromEditBox(bound.toString()));
            if (!v.isValid())
                return std::nullopt;
            return v.toDouble();
        }
        if (isNumber)
            return bound.toDouble();
        if (bound.canConvert<DoubleBoxProperties>() &&
            bound.metaType() == QMetaType::fromType<DoubleBoxProperties>())
            return bound.value<DoubleBoxProperties>().Value;
        if (bound.metaType() == QMetaType::fromType<IntegerBoxProperties>())
            return double(bound.value<IntegerBoxProperties>().Value);
        throw runtime::ArgumentException(QStringLiteral(
            "KorvaneEditBox.OnObjectForBindingChanged:  System::Object have to be double, int or string. "));
    };
    switch (q.EditBoxType()) {
    case BoxType::DoubleVal:
        if (const std::optional<double> v = numberOf())
            q.SetDoubleValue(*v);
        break;
    case BoxType::IntVal:
    case BoxType::TimeVal_HMS:
        if (const std::optional<double> v = numberOf(); v && FitsInt(*v))
            q.SetIntValue(int(std::trunc(*v)));
        break;
    case BoxType::DateAs_IntVal: {
        if (!isText && !isNumber)
            throw runtime::ArgumentException(
                QStringLiteral("KorvaneEditBox.OnObjectForBindingChanged:  System::Object have to be double, "
                               "int or string. "));
        const QVariant v = isText ? q.GetObjectFromString(bound.toString()) : bound;
        // Only a date above 0 is shown; otherwise the box keeps its text. A number is used
        // directly, with its fraction cut off.
        if (v.isValid() && FitsInt(v.toDouble()) && v.toDouble() > 0)
            q.SetDateStrgFromIntValue(int(v.toDouble()));
        break;
    }
    case BoxType::VectorVal:
        if (isText) {
            q.SetVectorValue(q.GetTextFromEditBox(bound.toString()));
        } else if (isNumber) {
            // 17 significant digits are enough to get the same double back from the text.
            q.SetVectorValue(QString::number(bound.toDouble(), 'g', 17));
        } else if (bound.metaType() == QMetaType::fromType<Point3D>()) {
            const Point3D p = bound.value<Point3D>();
            // Joined with the semicolon that VectorOfText splits on: the point 1, 2.5, 3 becomes
            // "1;2.5;3". QString::number writes a decimal point in every culture, which the C
            // locale parser needs.
            q.SetVectorValue(QStringLiteral("%1;%2;%3")
                                 .arg(QString::number(p.X, 'g', 17), QString::number(p.Y, 'g', 17),
                                      QString::number(p.Z, 'g', 17)));
        } else {
            throw runtime::ArgumentException(
                QStringLiteral("KorvaneEditBox.OnObjectForBindingChanged:  System::Object have to be double, "
                               "int or Vector3D. "));
        }
        break;
    default:
        if (!isText)
            throw runtime::ArgumentException(QStringLiteral(
                "KorvaneEditBox.OnObjectForBindingChanged:  System::Object have to be a string. "));
        q.SetStringValue(bound.toString());
        break;
    }
}

// Builds the value to write back in the type of the object already bound, so the bound side keeps
// its type. hasContent is true only when there is something to write; callers must test it before
// using the result.
QVariant KorvaneEditBox::Private::ContentForBinding(const QVariant& bound, bool& hasContent) {
    hasContent = false;
    if (q.GetValue(IsDefaultValueDisplayedAsEmptyProperty) && ShowsDefaultValue()) {
        hasContent = true;
        return q.GetValue(DefaultValueProperty);
    }
    const BoxType type = q.EditBoxType();
    const QString user = q.GetTextFromEditBox();
    const int id = bound.typeId();
    auto give = [&hasContent](QVariant v) {
        hasContent = v.isValid();
        return v;
    };
    if (id == QMetaType::QString) {
        switch (type) {
        case BoxType::IntVal:
        case BoxType::TimeVal_HMS:
            return give(q.SetObjectToString(q.GetIntValue(), q.GetValue(DisplayFormatTypeProperty),
                                            q.Precision(), false));
        case BoxType::DoubleVal:
            // Uses the default format, not the display format as the int case does.
            // parsedOverride, when set, takes the place of the number read from the box.
            return give(q.SetObjectToString(parsedOverride ? parsedOverride->toDouble() : q.GetDoubleValue(),
                                            DisplayFormatTypeEnum::Default, q.Precision(), false));
        default:
            // Every text type writes its user text back; a file name or a time is as much an edit as a
            // string.
            return give(user);
        }
    }
    if (id == QMetaType::Double || id == QMetaType::Int) {
        std::optional<double> value;
        switch (type) {
        case BoxType::StringVal:
        case BoxType::FileName:
        case BoxType::FilePath:
        case BoxType::VectorVal:
            value = NumberOf(user);
            break;
        case BoxType::IntVal:
        case BoxType::TimeVal_HMS:
            value = parsedOverride ? parsedOverride->toDouble() : double(q.GetIntValue());
            break;
        case BoxType::DoubleVal:
        case BoxType::TimeVal:
            value = parsedOverride ? parsedOverride->toDouble() : q.GetDoubleValue();
            break;
        case BoxType::DateAs_IntVal:
            value = q.GetDateIntValueFromDateStrg();
            break;
        default:
            break;
        }
        // Text that is no number leaves hasContent false, so the bound number keeps its last
        // value.
        if (!value)
            return QVariant();
        if (id == QMetaType::Double)
            return give(*value);
        // A bound int gets the nearest whole number, with halves away from zero: 2.5 gives 3 and
        // -2.5 gives -3. A result outside the int range writes nothing.
        const double rounded = std::round(*value);
        return FitsInt(rounded) ? give(int(rounded)) : QVariant();
    }
    if (bound.metaType() == QMetaType::fromType<DoubleBoxProperties>())
        return give(QVariant::fromValue(DoubleBoxProperties{
            parsedOverride ? parsedOverride->toDouble() : q.GetDoubleValue(), true, false}));
    if (bound.metaType() == QMetaType::fromType<IntegerBoxProperties>())
        return give(QVariant::fromValue(IntegerBoxProperties{q.GetIntValue(), true, false}));
    if (bound.metaType() == QMetaType::fromType<Point3D>()) {
        // A text that is no vector falls through to the invalid result, so the bound point stays
        // as it was.
        if (const std::optional<Point3D> v = VectorOfText(user))
            return give(QVariant::fromValue(*v));
    }
    return QVariant();
}

// Returns false only when no object is bound. True does not prove a write: it is also the answer
// while broadcasting is suppressed and when the text gave no content.
bool KorvaneEditBox::SetContentToBinding() {
    if (d->broadcastingSuppressed)
        return true;
    const QVariant bound = GetValue(ObjectForBindingProperty);
    if (!bound.isValid() || bound.isNull())
        return false;
    bool hasContent = false;
    const QVariant content = d->ContentForBinding(bound, hasContent);
    if (hasContent)
        d->SetQuietly(ObjectForBindingProperty, content);
    return true;
}

} // namespace KorvaneWpfControls
