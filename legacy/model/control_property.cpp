/*
 * Keeps the format, texts, limits and method key of one control as properties, and translates them
 * to and from the host's codes. Initialise and UpdatePropertyOfControl get a temporary model from
 * m_forwarder and merge it in through SetControlProperty. The conversions between values and text
 * first run GetKorvaneTypeFormat, which fills in a missing length and precision in the model
 * itself. Button flags live in a separate AdditionalInfo object held by BP_AdditionalInfo. The
 * forwarder and that object can both be null, so methods test them and fall back to neutral
 * results.
 */
#include "legacy/model/control_property.h"

#include "legacy/model/control_property_codes.h"
#include "legacy/model/control_property_services.h"
#include "platform/runtime/exceptions.h"

#include <QLocale>

#include <algorithm>
#include <cstring>

namespace KorvaneWpfControls {

namespace Codes = ControlPropertyCodes;
using CP = ControlProperty;

namespace {

// InitByDefault asks for the declared properties with this same meta-object.
const QMetaObject* Owner() {
    return &ControlProperty::staticMetaObject;
}

// Stored by GetKorvaneTypeFormat when the text length is still -1.
constexpr int DefaultTextLength = 1023;
// A format code with its digits and two more characters must stay below this length.
constexpr int MaxFormatCodeLength = 11;
// The precision GetPrecisionInRuntime reports when the host works in feet.
constexpr int FeetDecimals = 4;
constexpr QChar ClosingBrace = u'}';
constexpr QChar Blank = u' ';

// Decides whether the dimension factor applies to a value; items of other types are converted
// without it.
bool IsNumericItem(CP::DataTypeEnum type) {
    return type == CP::DType_Int || type == CP::DType_Real;
}

// Host records may carry a key of any length; the model keeps eight entries.
QList<int> FirstEightInts(const QVariant& key) {
    // A variant that does not hold such a list gives an empty one, which the next line fills with
    // zeros. A key of 3, 5 becomes 3, 5 and six zeros; a key of ten entries loses the last two.
    QList<int> ints = key.value<QList<int>>();
    ints.resize(ControlProperty::MethodKeyLength, 0);
    return ints;
}

// Compares the exact type, so a list of another element type is refused even if it could be
// converted.
bool IsIntArray(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<QList<int>>();
}

} // namespace

const ui::Property<bool> CP::IsInitializedProperty{"IsInitialized", Owner(), false};
const ui::Property<int> CP::NextControlANrProperty{"NextControlANr", Owner(), 0};
const ui::Property<int> CP::NextControlBNrProperty{"NextControlBNr", Owner(), 0};
// The texts default to a null string, which means not set. An empty but non-null string counts as
// set: SetControlProperty copies it and ShouldSerializeProperty has it written.
const ui::Property<QString> CP::TailTextProperty{"TailText", Owner(), QString()};
const ui::Property<QString> CP::LabelProperty{"Label", Owner(), QString()};
const ui::Property<QString> CP::InvisibleText1Property{"InvisibleText1", Owner(), QString()};
const ui::Property<QString> CP::InvisibleText2Property{"InvisibleText2", Owner(), QString()};
const ui::Property<QString> CP::FrontTextSequenceProperty{"FrontTextSequence", Owner(), QString()};
const ui::Property<QString> CP::EndTextSequenceProperty{"EndTextSequence", Owner(), QString()};
const ui::Property<CP::FormatTypeEnum> CP::FormatTypeProperty{"FormatType", Owner(), FormatType_Undefined};
const ui::Property<CP::ButtonStyleEnum> CP::ButtonStyleProperty{"ButtonStyle", Owner(), BStyle_Undefined};
const ui::Property<CP::DataTypeEnum> CP::DataTypeProperty{"DataType", Owner(), DType_Undefined};
const ui::Property<CP::TextFrameTypeEnum> CP::TextFrameTypeProperty{"TextFrameType", Owner(),
                                                                    TextFrameType_NoFrame};
const ui::Property<CP::TextAlignment> CP::TextAlignmentTypeProperty{"TextAlignmentType", Owner(),
                                                                    TextAlignment::Center};
// Assigning an array here unpacks it into the BMK properties through the change handler, as long
// as BMK_Length is 0.
const ui::Property<QVariant> CP::BoundedMethodsKeyProperty{"BoundedMethodsKey", QVariant(),
                                                           &CP::OnBoundedMethodsKeyChanged};
// How many entries of the method key are in use, at most 8 when set by this class. A value other
// than 0 also stops the change handler from unpacking another array.
const ui::Property<int> CP::BMK_LengthProperty{"BMK_Length", Owner(), 0};
const ui::Property<CP::BMK_DataTypeEnum> CP::BMK_DataTypeProperty{"BMK_DataType", Owner(),
                                                                  BMK_DataType_Empty};
const ui::Property<int> CP::BMK_DataLengthProperty{"BMK_DataLength", Owner(), 0};
const ui::Property<int> CP::BMK_InitialisFunctionNrProperty{"BMK_InitialisFunctionNr", Owner(), 0};
const ui::Property<int> CP::BMK_ActionFunctionNrProperty{"BMK_ActionFunctionNr", Owner(), 0};
const ui::Property<int> CP::BMK_ResponseFunctionNrProperty{"BMK_ResponseFunctionNr", Owner(), 0};
const ui::Property<int> CP::BMK_TimeValidityIndexProperty{"BMK_TimeValidityIndex", Owner(), 0};
const ui::Property<int> CP::BMK_FunctionRunTypeNrProperty{"BMK_FunctionRunTypeNr", Owner(), 0};
const ui::Property<int> CP::BMK_DrawMethodNumberProperty{"BMK_DrawMethodNumber", Owner(), 0};
const ui::Property<CP::ButtonAttrEnum> CP::ButtonAttributeProperty{"ButtonAttribute", Owner(),
                                                                   ATTRNR_DEFAULT};
// Read back by ConvertButtonAttributeToKorvane only while ButtonAttribute is ATTRNR_CUSTOM_NUMBER.
const ui::Property<int> CP::ButtonAttributeCustomNumberProperty{"ButtonAttributeCustomNumber", Owner(), 0};
const ui::Property<CP::DisplayedDimensionTypeEnum> CP::DisplayedDimensionTypeProperty{
    "DisplayedDimensionType", Owner(), DimType_No};
// An invalid variant means that no limit was given; the getter MinValue turns it into 0.0.
const ui::Property<QVariant> CP::MinValueProperty{"MinValue", Owner(), QVariant()};
const ui::Property<QVariant> CP::MaxValueProperty{"MaxValue", Owner(), QVariant()};
const ui::Property<QVariant> CP::DefaultValueProperty{"DefaultValue", Owner(), QVariant()};
const ui::Property<bool> CP::IsDimensionFactorOnProperty{"IsDimensionFactorOn", Owner(), false};
const ui::Property<bool> CP::NullIsNotDisplayedOnProperty{"NullIsNotDisplayedOn", Owner(), false};
const ui::Property<bool> CP::DimensionIsDisplayedOnProperty{"DimensionIsDisplayedOn", Owner(), false};
const ui::Property<bool> CP::InvisibleText1IsDisplayedOnProperty{"InvisibleText1IsDisplayedOn", Owner(),
                                                                 false};
// Here and for the precisions, -1 means not given. GetKorvaneTypeFormat replaces it for TextLength
// and Precision, but not for ImperialPrecision.
const ui::Property<int> CP::TextLengthProperty{"TextLength", Owner(), -1};
const ui::Property<int> CP::PrecisionProperty{"Precision", Owner(), -1};
const ui::Property<int> CP::ImperialPrecisionProperty{"ImperialPrecision", Owner(), -1};
const ui::Property<QString> CP::DisplayedSValProperty{"DisplayedSVal", Owner(), QString()};
const ui::Property<QVariant> CP::DisplayedDValProperty{"DisplayedDVal", Owner(), QVariant()};
const ui::Property<QVariant> CP::DisplayedIValProperty{"DisplayedIVal", Owner(), QVariant()};
const ui::Property<CP::DimensionFactorTypeEnum> CP::DimensionFactorTypeProperty{
    "DimensionFactorType", Owner(), DimensionFactorType_Undefined};
const ui::Property<bool> CP::AlgebraicSignOnProperty{"AlgebraicSignOn", Owner(), false};
const ui::Property<bool> CP::SuperscriptSignOnProperty{"SuperscriptSignOn", Owner(), false};
const ui::Property<bool> CP::RemoveEndingZeroOnProperty{"RemoveEndingZeroOn", Owner(), false};
const ui::Property<bool> CP::FolgeIsOutOfRangeProperty{"FolgeIsOutOfRange", Owner(), false};
// The declared default is null, because a default object would be shared by all models. The
// constructor and InitByDefault give each model its own.
const ui::Property<std::shared_ptr<QObject>> CP::BP_AdditionalInfoProperty{"BP_AdditionalInfo", Owner(),
                                                                           nullptr};

// The position in this table is the position in the key array: 0 is the data type, 7 the draw
// method number. SetMethodKeyFromInts and ShouldSerializeProperty both count on that order.
const std::array<const ui::DependencyProperty*, CP::MethodKeyLength>& CP::MethodKeyProperties() {
    static const std::array<const ui::DependencyProperty*, MethodKeyLength> keys{
        &BMK_DataTypeProperty,          &BMK_DataLengthProperty,         &BMK_InitialisFunctionNrProperty,
        &BMK_ActionFunctionNrProperty,  &BMK_ResponseFunctionNrProperty, &BMK_TimeValidityIndexProperty,
        &BMK_FunctionRunTypeNrProperty, &BMK_DrawMethodNumberProperty};
    return keys;
}

// Each model gets its own services object. The other methods accept a null one, so construction
// does not check for it.
ControlProperty::ControlProperty(QObject* parent)
    : QObject(parent), ui::DependencyObject(this), m_forwarder(CreateControlPropertyServices()) {
    // A new model holds no local value yet, so of InitByDefault only its own set of flags is left to do.
    SetValue(BP_AdditionalInfoProperty,
             std::static_pointer_cast<QObject>(std::make_shared<AdditionalInfo>()));
}

// Detaches while both base classes are still alive.
ControlProperty::~ControlProperty() {
    DetachExpressions();
}

void ControlProperty::InitByDefault() {
    // The declared defaults are the initial values: clearing every local value restores them.
    for (const ui::DependencyProperty* property : ui::DependencyProperty::DeclaredBy(&staticMetaObject))
        ClearValue(*property);
    // Clearing also dropped the flags object, so a fresh one is stored. A pointer taken from Flags
    // before this call may no longer be valid.
    SetValue(BP_AdditionalInfoProperty,
             std::static_pointer_cast<QObject>(std::make_shared<AdditionalInfo>()));
}

// Null when the property is empty or holds some other kind of object. The property keeps
// ownership, so the pointer must not be deleted and lasts only while the stored object does.
AdditionalInfo* ControlProperty::Flags() const {
    return qobject_cast<AdditionalInfo*>(GetValue(BP_AdditionalInfoProperty).get());
}

// Reads as false when there is no flags object.
bool ControlProperty::Flag(const ui::Property<bool>& flag) const {
    const AdditionalInfo* flags = Flags();
    return flags && flags->Flag(flag);
}

void ControlProperty::OnBoundedMethodsKeyChanged(const QVariant&, const QVariant& newValue) {
    // Parts that are already set win over the array. Clearing the key also ends here and leaves
    // the parts as they are.
    if (GetValue(BMK_LengthProperty) != 0 || !newValue.isValid() || newValue.isNull())
        return;
    // Reached only while BMK_Length is 0, so a value of the wrong type is not reported once the
    // parts are set.
    if (!IsIntArray(newValue))
        throw runtime::ArgumentException("BoundedMethodsKey must be of type array<int>");
    const QList<int> key = newValue.value<QList<int>>();
    if (key.isEmpty())
        return;
    // Three entries give a BMK_Length of 3; ten entries give 8, and the last two are ignored.
    SetMethodKeyFromInts(key, std::min<int>(int(key.size()), MethodKeyLength));
}

// The key 2, 4, 7 with a count of 3 sets BMK_Length to 3, BMK_DataType from host code 2,
// BMK_DataLength to 4 and BMK_InitialisFunctionNr to 7. Parts from `count` on keep their earlier
// values.
void ControlProperty::SetMethodKeyFromInts(const QList<int>& key, int count) {
    SetValue(BMK_LengthProperty, count);
    const auto& properties = MethodKeyProperties();
    // Three bounds, so neither a short key nor a large count can read past the list or the
    // property table.
    for (int i = 0; i < count && i < int(key.size()) && i < MethodKeyLength; ++i) {
        // The first entry is a host code that has to be mapped to the enum; the others are stored
        // as plain numbers.
        if (i == 0)
            SetValue(BMK_DataTypeProperty, Codes::MethodKeyTypeFromCode(key[0]));
        else
            SetValue(*properties[std::size_t(i)], QVariant(key[i]));
    }
}

bool ControlProperty::Initialise(const wchar_t* formatText, int ablauf, int bereich, int buttonProperty) {
    // Cleared before anything can fail, so each return of false leaves the model marked
    // uninitialised.
    SetValue(IsInitializedProperty, false);
    if (!m_forwarder)
        return false;
    // The services get a private, terminated copy instead of the caller's text. A null
    // `formatText` arrives as an empty buffer. The array form of unique_ptr matches the new[] in
    // StringToChar.
    const std::unique_ptr<wchar_t[]> buffer(StringToChar(CharToString(formatText)));
    const std::unique_ptr<ControlProperty> model =
        m_forwarder->GetAnalysedControlInfo(buffer.get(), ablauf, bereich, buttonProperty);
    // A model that carries only analysed button flags is accepted too. In that case true is
    // returned while IsInitialized stays false, because SetControlProperty takes over just the
    // flags.
    if (!model || !(model->GetValue(IsInitializedProperty) || model->IsAdditionalInfoInitialized()))
        return false;
    SetControlProperty(*model);
    return true;
}

// Unlike Initialise, this accepts any model it gets: an uninitialised one marks this model
// uninitialised, and the result is still true.
bool ControlProperty::UpdatePropertyOfControl(BUTTONTEXT* record, int ablauf, int bereich,
                                              int buttonProperty) {
    if (!record || !m_forwarder)
        return false;
    const std::unique_ptr<ControlProperty> model =
        m_forwarder->UpdatePropertyOfControl(record, ablauf, bereich, buttonProperty);
    if (!model)
        return false;
    SetControlProperty(*model);
    return true;
}

bool ControlProperty::UpdateButtonTextStruct(BUTTONTEXT* record) {
    if (record && m_forwarder)
        m_forwarder->UpdateButtonTextStruct(*this, record);
    return false;
}

bool ControlProperty::CreateButtonTextStruct(const QString& formatText, BUTTONTEXT* record) {
    if (record && m_forwarder) {
        const std::unique_ptr<wchar_t[]> buffer(StringToChar(formatText));
        // The length counts the wide characters without the terminator, which the buffer holds in
        // addition.
        m_forwarder->CreateButtonTextStruct(buffer.get(), int(formatText.toStdWString().size()), record);
    }
    return false;
}

// Builds the format code from the type character, the length and, for numeric types, the decimals.
// Length 10 and precision 2 give the character followed by "10.2"; with nothing given the numbers
// are "1023.0". The defaults are stored in the properties, so calling this changes the model. It
// throws for an undefined format, and so do the value conversions that call it.
QString ControlProperty::GetKorvaneTypeFormat() {
    const FormatTypeEnum format = GetValue(FormatTypeProperty);
    if (format == FormatType_Undefined)
        throw runtime::NotSupportedException("Format Check: ControlProperty::FormatTypeEnum is  Undefined !");
    if (GetValue(PrecisionProperty) == -1)
        SetValue(PrecisionProperty, 0);
    if (GetValue(TextLengthProperty) == -1)
        SetValue(TextLengthProperty, DefaultTextLength);
    const QString length = QString::number(GetValue(TextLengthProperty));
    const QString kind(QChar(char16_t(Codes::CharacterOfFormatType(format))));
    if (Codes::IsNumericFormat(format)) {
        const QString decimals = QString::number(GetValue(PrecisionProperty));
        // The 2 stands for the type character and the point. Five digits of length and four of
        // decimals make 11 and give an empty string; eight digits in total still fit.
        if (length.size() + decimals.size() + 2 >= MaxFormatCodeLength)
            return QString();
        return kind + length + QLatin1Char('.') + decimals;
    }
    // Without decimals the limit is a length of eight digits.
    if (length.size() + 2 >= MaxFormatCodeLength)
        return QString();
    return kind + length;
}

// Returns the format to use and puts the number of decimals into `precision`. The host is
// consulted only for FormatType_TevFloat with a precision of 0; everything else keeps the given
// format.
QString ControlProperty::GetPrecisionInRuntime(const QString& format, int& precision, bool imperial) {
    const int imperialPrecision = GetValue(ImperialPrecisionProperty);
    // An imperial precision of 0 is valid and is used; a negative one falls back to the normal
    // precision.
    precision = imperial && imperialPrecision >= 0 ? imperialPrecision : GetValue(PrecisionProperty);
    if (GetValue(FormatTypeProperty) != FormatType_TevFloat || precision != 0)
        return format;
    // In feet the result is an empty format with four decimals, and the host's SetTevFormat is not
    // asked.
    if (m_forwarder && m_forwarder->GetFeetD() != 0) {
        precision = FeetDecimals;
        return QString();
    }
    return m_forwarder ? m_forwarder->SetTevFormat(format, ConvertButtonAttributeToKorvane(), precision)
                       : format;
}

QString ControlProperty::GetStringFromVariable(double value, bool unitConversion, int outputFormat,
                                               const Korvane::Formatter::DimensionSettings* /*settings*/) {
    int precision = 0;
    // Called for the precision alone; the returned format is dropped. GetKorvaneTypeFormat runs
    // first as an argument and has already turned a precision of -1 into 0, which lets the host
    // choose the decimals of a FormatType_TevFloat item.
    GetPrecisionInRuntime(GetKorvaneTypeFormat(), precision, false);
    if (!m_forwarder)
        return QString();
    constexpr int MetricInput = 0;
    constexpr int NoFraction = 1;
    // Items that are not numbers are formatted without a dimension factor, whatever
    // IsDimensionFactorOn says.
    if (!IsNumericItem(GetValue(DataTypeProperty)))
        return m_forwarder->GetStringFromObject(false, precision, outputFormat, MetricInput, NoFraction,
                                                value);
    // The host formatter's settings carry no result type of their own here, so the general converter
    // formats every value.
    const bool factorOn = GetValue(IsDimensionFactorOnProperty);
    // Both the item's own switch and the caller's request are needed before the value is
    // converted.
    if (factorOn && unitConversion) {
        const double factor = GetActualUnitConverterForLength();
        // With a factor of 10 a stored 250 is shown as 25. A factor of 0 leaves the value as it is
        // instead of dividing by it.
        if (factor != 0.0)
            value /= factor;
    }
    return m_forwarder->GetStringFromObject(factorOn, precision, outputFormat, MetricInput, NoFraction,
                                            value);
}

double ControlProperty::GetVariableFromString(const QString& text, bool unitConversion, bool& ok) {
    // Set up front so that the early returns and an exception leave it false.
    ok = false;
    // Called for its effects: it throws for an undefined format and fills in the precision, so it
    // must come before Precision is read below.
    GetKorvaneTypeFormat();
    if (!m_forwarder)
        return 0.0;
    constexpr int MetricInput = 0;
    constexpr int NoFraction = 1;
    const int precision = GetValue(PrecisionProperty);
    if (!IsNumericItem(GetValue(DataTypeProperty))) {
        const QVariant parsed =
            m_forwarder->GetObjectFromString(false, precision, MetricInput, NoFraction, text);
        return parsed.metaType() == QMetaType::fromType<double>() ? parsed.toDouble() : 0.0;
    }
    const bool factorOn = GetValue(IsDimensionFactorOnProperty);
    const QVariant parsed =
        m_forwarder->GetObjectFromString(factorOn, precision, MetricInput, NoFraction, text);
    // A result of another type than double means the text could not be read as a number; 0.0 is
    // returned and `ok` stays false.
    if (parsed.metaType() != QMetaType::fromType<double>())
        return 0.0;
    double value = parsed.toDouble();
    // The reverse of GetStringFromVariable: with a factor of 10 the text 25 gives 250.
    if (factorOn && unitConversion)
        value *= GetActualUnitConverterForLength();
    ok = true;
    return value;
}

// Cuts a text to what the item can hold. With a text length of 5, "abc  xyz}}" first loses its
// braces, is cut to "abc  " and ends as "abc".
QString ControlProperty::CorrectString(const QString& text) const {
    QString result = text;
    while (result.endsWith(ClosingBrace))
        result.chop(1);
    // For other data types only the closing braces are removed; length and blanks are left alone.
    if (GetValue(DataTypeProperty) != DType_String)
        return result;
    const int length = GetValue(TextLengthProperty);
    // A length of -1 means no limit, so the text is not cut.
    if (length >= 0 && result.size() > length) {
        result.truncate(length);
        // A cut that leaves nothing but blanks yields a null string; trimming alone would yield an
        // empty one.
        if (std::all_of(result.begin(), result.end(), [](QChar c) { return c == Blank; }))
            result.clear();
    }
    while (result.endsWith(Blank))
        result.chop(1);
    return result;
}

// Merges `source` into this model. An initialised source overwrites the plain properties even with
// defaults, but its unset texts and values leave the ones here in place, so this is not an exact
// copy.
void ControlProperty::SetControlProperty(const ControlProperty& source) {
    if (&source == this)
        return;
    if (source.GetValue(IsInitializedProperty)) {
        m_ablauf = source.m_ablauf;
        m_bereich = source.m_bereich;
        const ui::DependencyProperty* plain[] = {
            &TextLengthProperty,
            &PrecisionProperty,
            &ImperialPrecisionProperty,
            &NextControlANrProperty,
            &NextControlBNrProperty,
            &AlgebraicSignOnProperty,
            &SuperscriptSignOnProperty,
            &RemoveEndingZeroOnProperty,
            &FolgeIsOutOfRangeProperty,
            &FormatTypeProperty,
            &ButtonStyleProperty,
            &ButtonAttributeProperty,
            &ButtonAttributeCustomNumberProperty,
            &DisplayedDimensionTypeProperty,
            &DataTypeProperty,
            &TextFrameTypeProperty,
            &TextAlignmentTypeProperty,
            &DimensionFactorTypeProperty,
            &IsDimensionFactorOnProperty,
            &IsInitializedProperty,
            &NullIsNotDisplayedOnProperty,
            &DimensionIsDisplayedOnProperty,
            &InvisibleText1IsDisplayedOnProperty,
        };
        // IsInitialized is among these, so this loop is also what marks the target initialised.
        for (const ui::DependencyProperty* property : plain)
            SetValue(*property, source.GetValue(*property));

        const int sourceLength = source.GetValue(BMK_LengthProperty);
        const QVariant sourceKey = source.GetValue(BoundedMethodsKeyProperty);
        // The first of three cases: the source's parts are set. All eight are copied, including
        // those past its length, and the array property is not.
        if (sourceLength > 0) {
            SetValue(BMK_LengthProperty, std::min(sourceLength, int(MethodKeyLength)));
            for (const ui::DependencyProperty* property : MethodKeyProperties())
                SetValue(*property, source.GetValue(*property));
        } else if (IsIntArray(sourceKey)) {
            const QList<int> key = FirstEightInts(sourceKey);
            // Set before the array, so that OnBoundedMethodsKeyChanged finds a length other than 0
            // and leaves the unpacking to the call below. That call always fills all eight parts,
            // as the key was padded with zeros.
            SetValue(BMK_LengthProperty, int(MethodKeyLength));
            SetValue(BoundedMethodsKeyProperty, QVariant::fromValue(key));
            SetMethodKeyFromInts(key, MethodKeyLength);
        } else {
            const auto& keys = MethodKeyProperties();
            // The source has no key, so the parts already in this model stay. If one of them is
            // above 0 they are declared in use with the full length.
            const bool anySet =
                std::any_of(keys.begin(), keys.end(),
                            [this](const ui::DependencyProperty* p) { return GetValue(*p).toInt() > 0; });
            if (anySet)
                SetValue(BMK_LengthProperty, int(MethodKeyLength));
        }

        const ui::DependencyProperty* whenSet[] = {
            &TailTextProperty,          &LabelProperty,
            &InvisibleText1Property,    &InvisibleText2Property,
            &FrontTextSequenceProperty, &EndTextSequenceProperty,
            &DisplayedSValProperty,
        };
        for (const ui::DependencyProperty* property : whenSet) {
            const QVariant& value = source.GetValue(*property);
            // A null text in the source keeps the text already here; an empty one replaces it.
            if (!value.value<QString>().isNull())
                SetValue(*property, value);
        }
        const ui::DependencyProperty* objects[] = {&MinValueProperty, &MaxValueProperty,
                                                   &DefaultValueProperty, &DisplayedDValProperty,
                                                   &DisplayedIValProperty};
        for (const ui::DependencyProperty* property : objects) {
            const QVariant& value = source.GetValue(*property);
            // An unset limit or value likewise keeps what this model has.
            if (value.isValid() && !value.isNull())
                SetValue(*property, value);
        }
    } else {
        // An uninitialised source changes only the mark; the other properties keep their values.
        SetValue(IsInitializedProperty, false);
    }
    // Done for an uninitialised source as well, so a model that carries only flags still passes
    // them on. The values are copied, not the pointer, so each model keeps its own object.
    if (AdditionalInfo* flags = Flags(); flags && source.Flags())
        flags->SetAdditionalInfo(*source.Flags());
}

// Decides property by property what goes into the exported XAML. The order of the tests matters:
// flag properties and the uninitialised case are settled first, and the tests after them can rely
// on an initialised model. It is not const because one case stores a value.
bool ControlProperty::ShouldSerializeProperty(const ui::DependencyProperty& p) {
    AdditionalInfo* flags = Flags();
    const bool flagsInitialized = flags && flags->IsInitialized();
    // Properties declared by AdditionalInfo are answered by the flags object.
    if (p.Owner() == &AdditionalInfo::staticMetaObject)
        return flags && flags->ShouldSerializeProperty(p);
    // An uninitialised model writes nothing but its flags object, and that only if the flags were
    // analysed.
    if (!GetValue(IsInitializedProperty))
        return &p == &BP_AdditionalInfoProperty && flagsInitialized;
    // The key array is left out because its parts are written through the BMK properties instead.
    if (&p == &DisplayedIValProperty || &p == &DisplayedDValProperty || &p == &DisplayedSValProperty ||
        &p == &FolgeIsOutOfRangeProperty || &p == &BoundedMethodsKeyProperty)
        return false;
    if (&p == &IsInitializedProperty || &p == &TextAlignmentTypeProperty)
        return true;
    const ui::DependencyProperty* whenChanged[] = {
        &NextControlANrProperty,
        &NextControlBNrProperty,
        &ButtonAttributeProperty,
        &ButtonAttributeCustomNumberProperty,
        &DimensionIsDisplayedOnProperty,
        &ButtonStyleProperty,
        &DataTypeProperty,
        &TextFrameTypeProperty,
        &FormatTypeProperty,
        &IsDimensionFactorOnProperty,
        &AlgebraicSignOnProperty,
        &SuperscriptSignOnProperty,
        &RemoveEndingZeroOnProperty,
    };
    if (std::find(std::begin(whenChanged), std::end(whenChanged), &p) != std::end(whenChanged))
        return GetValue(p) != p.DefaultValue();
    // Needs a real-number item in addition to a value that differs from the default.
    if (&p == &NullIsNotDisplayedOnProperty)
        return GetValue(DataTypeProperty) == DType_Real && GetValue(p) != p.DefaultValue();
    if (&p == &InvisibleText1IsDisplayedOnProperty)
        return !GetValue(InvisibleText1Property).isNull() && GetValue(p) != p.DefaultValue();
    if (&p == &DisplayedDimensionTypeProperty)
        return GetValue(DimensionIsDisplayedOnProperty) && GetValue(p) != p.DefaultValue();
    if (&p == &BMK_LengthProperty)
        return GetValue(BMK_LengthProperty) > 0;
    const auto& keys = MethodKeyProperties();
    // A part is written only if it lies within the used length and differs from its default.
    // BMK_ActionFunctionNr has index 3, so BMK_Length must be at least 4.
    if (const auto it = std::find(keys.begin(), keys.end(), &p); it != keys.end())
        return GetValue(BMK_LengthProperty) > int(it - keys.begin()) && GetValue(p) != p.DefaultValue();
    const ui::DependencyProperty* texts[] = {&TailTextProperty,          &LabelProperty,
                                             &InvisibleText1Property,    &InvisibleText2Property,
                                             &FrontTextSequenceProperty, &EndTextSequenceProperty};
    if (std::find(std::begin(texts), std::end(texts), &p) != std::end(texts))
        return !GetValue(p).value<QString>().isNull();
    // Written even when still -1, provided that a format is set.
    if (&p == &TextLengthProperty || &p == &PrecisionProperty || &p == &ImperialPrecisionProperty)
        return GetValue(FormatTypeProperty) != FormatType_Undefined;
    if (&p == &MinValueProperty || &p == &MaxValueProperty || &p == &DefaultValueProperty)
        return true;
    if (&p == &DimensionFactorTypeProperty) {
        if (!GetValue(IsDimensionFactorOnProperty))
            return false;
        // An active factor without a type is given the length type here, in the model itself, so
        // that the exported value is a defined one.
        if (GetValue(DimensionFactorTypeProperty) == DimensionFactorType_Undefined)
            SetValue(DimensionFactorTypeProperty, DimensionFactorType_Length);
        return true;
    }
    if (&p == &BP_AdditionalInfoProperty)
        return flagsInitialized;
    // A property that none of the tests above names is not written.
    return false;
}

// Only the first character counts. A null pointer is treated like the character with code 0, and
// the result is stored as well as returned.
CP::FormatTypeEnum ControlProperty::ConvertFormatTypeFromKorvane(const wchar_t* character) {
    const FormatTypeEnum format = Codes::FormatTypeFromCharacter(character ? *character : L'\0');
    SetValue(FormatTypeProperty, format);
    return format;
}

wchar_t ControlProperty::ConvertFormatTypeToKorvane() const {
    return Codes::CharacterOfFormatType(GetValue(FormatTypeProperty));
}

CP::ButtonStyleEnum ControlProperty::ConvertButtonStyleFromKorvane(const wchar_t* character) {
    const ButtonStyleEnum style = Codes::ButtonStyleFromCharacter(character ? *character : L'\0');
    SetValue(ButtonStyleProperty, style);
    return style;
}

wchar_t ControlProperty::ConvertButtonStyleToKorvane() const {
    return Codes::CharacterOfButtonStyle(GetValue(ButtonStyleProperty));
}

// A known number becomes its enum value. Another positive number is kept in
// ButtonAttributeCustomNumber and marked ATTRNR_CUSTOM_NUMBER; other values give ATTRNR_INCORRECT.
// The custom number is not reset by a later named attribute, so it is meaningful only together
// with the mark.
CP::ButtonAttrEnum ControlProperty::ConvertButtonAttributeFromKorvane(int attributeNumber) {
    ButtonAttrEnum attribute = ATTRNR_INCORRECT;
    if (Codes::IsNamedAttribute(attributeNumber)) {
        attribute = ButtonAttrEnum(attributeNumber);
    } else if (attributeNumber > 0) {
        attribute = ATTRNR_CUSTOM_NUMBER;
        SetValue(ButtonAttributeCustomNumberProperty, attributeNumber);
    }
    SetValue(ButtonAttributeProperty, attribute);
    return attribute;
}

std::uint16_t ControlProperty::ConvertButtonAttributeToKorvane() const {
    const ButtonAttrEnum attribute = GetValue(ButtonAttributeProperty);
    if (attribute == ATTRNR_INCORRECT)
        return 0;
    // The cast keeps the low 16 bits: 65535 comes back unchanged, while 70000 comes back as 4464.
    if (attribute == ATTRNR_CUSTOM_NUMBER)
        return std::uint16_t(GetValue(ButtonAttributeCustomNumberProperty));
    return std::uint16_t(attribute);
}

CP::DisplayedDimensionTypeEnum ControlProperty::ConvertDisplayedDimensionTypeFromKorvane(int hostCode) {
    const DisplayedDimensionTypeEnum dimension = Codes::DimensionFromCode(hostCode);
    SetValue(DisplayedDimensionTypeProperty, dimension);
    return dimension;
}

int ControlProperty::ConvertDisplayedDimensionTypeToKorvane() const {
    return Codes::CodeOfDimension(GetValue(DisplayedDimensionTypeProperty));
}

CP::DataTypeEnum ControlProperty::ConvertDataTypeFromKorvane(const wchar_t* character) {
    const DataTypeEnum type = Codes::DataTypeFromCharacter(character ? *character : L'\0');
    SetValue(DataTypeProperty, type);
    return type;
}

wchar_t ControlProperty::ConvertDataTypeToKorvane() const {
    return Codes::CharacterOfDataType(GetValue(DataTypeProperty));
}

CP::TextAlignment ControlProperty::ConvertTextAlignmentFromKorvane(const wchar_t* code) {
    // The numeric value of the character is the code. A null pointer becomes -1, which keeps it
    // apart from a character with code 0.
    const TextAlignment alignment = Codes::TextAlignmentFromCode(code ? int(*code) : -1);
    SetValue(TextAlignmentTypeProperty, alignment);
    return alignment;
}

wchar_t ControlProperty::ConvertTextAlignmentToKorvane() const {
    // The code itself becomes the character value; it is not turned into a digit.
    return wchar_t(Codes::CodeOfTextAlignment(GetValue(TextAlignmentTypeProperty)));
}

CP::TextFrameTypeEnum ControlProperty::ConvertTextFrameTypeFromKorvane(const wchar_t* code) {
    // Uses the same rule as the alignment: the character's numeric value is the code, and -1
    // stands for a null pointer.
    const TextFrameTypeEnum frame = Codes::TextFrameFromCode(code ? int(*code) : -1);
    SetValue(TextFrameTypeProperty, frame);
    return frame;
}

wchar_t ControlProperty::ConvertTextFrameTypeToKorvane() const {
    return wchar_t(Codes::CodeOfTextFrame(GetValue(TextFrameTypeProperty)));
}

// Uses the same mapping as the first entry in SetMethodKeyFromInts, but leaves BMK_Length alone,
// so on its own it does not make the part count as used.
CP::BMK_DataTypeEnum ControlProperty::ConvertBKMDataTypeFromKorvane(int hostCode) {
    const BMK_DataTypeEnum type = Codes::MethodKeyTypeFromCode(hostCode);
    SetValue(BMK_DataTypeProperty, type);
    return type;
}

int ControlProperty::ConvertBKMDataTypeToKorvane() const {
    return Codes::CodeOfMethodKeyType(GetValue(BMK_DataTypeProperty));
}

// Without services the factor is 1.0, which leaves a value unchanged whether it is divided or
// multiplied by it.
double ControlProperty::GetActualUnitConverterForLength() {
    return m_forwarder ? m_forwarder->GetActualUnitConverterForLength() : 1.0;
}

double ControlProperty::GetActualUnitConverterForAngle() {
    return m_forwarder ? m_forwarder->GetActualUnitConverterForAngle() : 1.0;
}

double ControlProperty::GetActualUnitConverterForCurrency() {
    return m_forwarder ? m_forwarder->GetActualUnitConverterForCurrency() : 1.0;
}

// This and the remaining converters have no host factor behind them and leave values unchanged.
double ControlProperty::GetActualUnitConverterForWeight() {
    return 1.0;
}

double ControlProperty::GetActualUnitConverterForLengthArea() {
    return 1.0;
}

double ControlProperty::GetActualUnitConverterForDensity() {
    return 1.0;
}

double ControlProperty::GetActualUnitConverterForLoad() {
    return 1.0;
}

double ControlProperty::GetActualUnitConverterForCountPerLength() {
    return 1.0;
}

// Gives 0 without a flags object, and also while the flags are uninitialised.
int ControlProperty::GetButtonProperty() const {
    const AdditionalInfo* flags = Flags();
    return flags ? flags->GenerateButtonProperty() : 0;
}

// Adds flags to those already set, and returns false for a value of 0 or less or without a flags
// object.
bool ControlProperty::SetAdditionalInfoOfControlFromButtonProperty(int buttonProperty) {
    AdditionalInfo* flags = Flags();
    return flags && flags->GetAnalysedAdditionalInfo(buttonProperty);
}

bool ControlProperty::IsAdditionalInfoInitialized() const {
    const AdditionalInfo* flags = Flags();
    return flags && flags->IsInitialized();
}

namespace {
// Gives the limit getters a double whatever the property holds. An unset value becomes 0.0, and so
// does text that is not a number.
QVariant AsDouble(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QVariant(0.0);
    // Text is read with the C locale, so "1.5" gives 1.5 whatever the user's decimal sign is.
    if (value.metaType() == QMetaType::fromType<QString>())
        return QVariant(QLocale::c().toDouble(value.toString()));
    return QVariant(value.toDouble());
}
} // namespace

// An unset limit and a limit of 0 look the same here; read MinValueProperty itself to tell them
// apart.
QVariant ControlProperty::MinValue() const {
    return AsDouble(GetValue(MinValueProperty));
}

QVariant ControlProperty::MaxValue() const {
    return AsDouble(GetValue(MaxValueProperty));
}

QVariant ControlProperty::DefaultValue() const {
    return AsDouble(GetValue(DefaultValueProperty));
}

// The caller owns the returned array and has to release it with delete[]. A null string gives an
// array that holds just the terminator.
wchar_t* ControlProperty::StringToChar(const QString& text) {
    const std::wstring wide = text.toStdWString();
    auto* copy = new wchar_t[wide.size() + 1];
    std::copy(wide.begin(), wide.end(), copy);
    copy[wide.size()] = L'\0';
    return copy;
}

std::wstring ControlProperty::StringToStdWstring(const QString& text) {
    return text.toStdWString();
}

// A null pointer gives a null string, which the model treats as not set.
QString ControlProperty::CharToString(const wchar_t* text) {
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace KorvaneWpfControls
