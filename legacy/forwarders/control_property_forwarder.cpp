/*
 * Carries a control's settings between the host's fixed BUTTONTEXT record and a ControlProperty
 * model, and forwards unit, currency, format and method calls to the host.
 * SetPropertyOfControlFromButtonText reads a record into a model,
 * SetButtonTextFromPropertyOfControl writes a model into a record, and the methods that start or
 * close host methods chain the two around the host call. A record has to be prepared with
 * initButtonText before a model is written into it. The unit, currency and method calls ask
 * Running first and return a neutral value, such as a factor of 1, when the host is not there.
 */
#include "legacy/forwarders/control_property_forwarder.h"

#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/korvane_control.h"
#include "include/tevkor/unit_settings.h"
#include "legacy/forwarders/button_text_fields.h"
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"
#include "legacy/model/control_property.h"
#include "legacy/model/control_property_codes.h"
#include "platform/runtime/exceptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace NativeCallForwarders {

using KorvaneWpfControls::ControlProperty;
namespace Codes = KorvaneWpfControls::ControlPropertyCodes;
namespace Fields = ButtonTextFields;
using CP = ControlProperty;

namespace {

constexpr double FullCircle = 6.283185307179586;
// When both next-control bytes hold this value, the record has its other layout:
// signFlagsOrNextControl then carries a control number instead of sign flags.
constexpr std::int8_t OutOfRangeMarker = -1;
constexpr wchar_t NoFormatCharacter = L'-';
constexpr int CurrencyCodeLength = 3;
constexpr int ByteShift = 8;
constexpr int FormatBufferSize = 64;

bool Running() {
    return KorvaneProcessState::IsKorvaneRunning();
}

// Every new model reaches the host through a forwarder of its own.
const bool g_registered = [] {
    // The registration is a side effect of initialising the constant during static initialisation;
    // the bool itself carries no information.
    KorvaneWpfControls::SetControlPropertyServicesFactory(
        [] { return std::make_unique<ControlPropertyForwarder>(); });
    return true;
}();

bool FitsSignedByte(int value) {
    return value >= std::numeric_limits<std::int8_t>::min() &&
           value <= std::numeric_limits<std::int8_t>::max();
}

// Gives nullopt for an invalid or null variant, for text that is no number, and for NaN or
// infinity, so that callers can leave the record's field alone in these cases. The text "12.5"
// gives 12.5.
std::optional<double> AsDouble(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

} // namespace

ControlPropertyForwarder::ControlPropertyForwarder() {
    (void)g_registered;
}

ControlPropertyForwarder::~ControlPropertyForwarder() = default;

// Analyses a format text into a new model. With a null or empty text, or when the analysis fails,
// the caller still gets a model: it carries the two numbers and the button property, but its
// IsInitializedProperty is false.
std::unique_ptr<ControlProperty> ControlPropertyForwarder::GetAnalysedControlInfo(const wchar_t* formatText,
                                                                                  int ablauf, int bereich,
                                                                                  int buttonProperty) {
    auto model = std::make_unique<ControlProperty>();
    const BUTTONTEXT* record = nullptr;
    // Declared outside the if because record may point into it until the model has been filled.
    CKorvaneControl control;
    if (formatText && *formatText) {
        control.SetAnalyseUpToTevFormatOFF();
        const bool analysed = control.Initialize(formatText, ablauf, bereich, buttonProperty, 0);
        // Switched back on before the result is looked at, so a failed analysis restores the
        // setting as well.
        control.SetAnalyseUpToTevFormatON();
        if (analysed)
            record = &control.GetButtonText();
    }
    SetPropertyOfControlFromButtonText(record, ablauf, bereich, *model);
    model->SetAdditionalInfoOfControlFromButtonProperty(buttonProperty);
    return model;
}

std::unique_ptr<ControlProperty> ControlPropertyForwarder::UpdatePropertyOfControl(const BUTTONTEXT* record,
                                                                                   int ablauf, int bereich,
                                                                                   int buttonProperty) {
    auto model = std::make_unique<ControlProperty>();
    SetPropertyOfControlFromButtonText(record, ablauf, bereich, *model);
    model->SetAdditionalInfoOfControlFromButtonProperty(buttonProperty);
    return model;
}

void ControlPropertyForwarder::UpdateButtonTextStruct(ControlProperty& model, BUTTONTEXT* record) {
    if (!record)
        return;
    // Needed first because the write passes over fields for which the model has no usable value,
    // such as a text too long for its field; those keep what initButtonText gave them.
    initButtonText(record);
    SetButtonTextFromPropertyOfControl(model, record);
}

void ControlPropertyForwarder::CreateButtonTextStruct(const wchar_t* formatText, int length,
                                                      BUTTONTEXT* record) {
    if (!formatText || length <= 0 || !record)
        return;
    // Copies at most `length` characters and ends the copy with a NUL, as Initialize takes a plain
    // pointer: "ABCDEF" with length 4 is analysed as "ABCD".
    const std::wstring text(formatText, std::wcslen(formatText) < std::size_t(length)
                                            ? std::wcslen(formatText)
                                            : std::size_t(length));
    CKorvaneControl control;
    control.SetAnalyseUpToTevFormatOFF();
    control.Initialize(text.c_str(), 0, 0, 0, 0);
    control.GetButtonText(record);
}

// Reads a record into the model. The two numbers are set even without a record; in that case the
// model is marked uninitialised, its other properties stay as they were, and the result is false.
bool ControlPropertyForwarder::SetPropertyOfControlFromButtonText(const BUTTONTEXT* record, int ablauf,
                                                                  int bereich, ControlProperty& model) {
    model.SetAblaufNum(ablauf);
    model.SetBereichNum(bereich);
    if (!record) {
        model.SetValue(CP::IsInitializedProperty, false);
        return false;
    }
    const BUTTONTEXT& r = *record;

    wchar_t kind = NoFormatCharacter;
    int length = -1;
    int precision = -1;
    const std::wstring format = Fields::Read(r.format).toStdWString();
    // A failed getFormatKenner may already have changed some of the three variables, so all of
    // them are put back to "no format" together.
    if (format.empty() || !getFormatKenner(format.c_str(), kind, length, precision)) {
        kind = NoFormatCharacter;
        length = -1;
        precision = -1;
    }
    model.SetValue(CP::TextLengthProperty, length);
    model.SetValue(CP::PrecisionProperty, precision);

    // Out-of-range layout: the 16-bit field is one control number and goes whole into
    // NextControlANrProperty. A record with -1, -1 and 300 gives 300 and 0. The sign properties
    // are not touched, because the record has no room for the flags here.
    if (r.nextControlA == OutOfRangeMarker && r.nextControlB == OutOfRangeMarker) {
        model.SetValue(CP::FolgeIsOutOfRangeProperty, true);
        model.SetValue(CP::NextControlBNrProperty, 0);
        model.SetValue(CP::NextControlANrProperty, int(r.signFlagsOrNextControl));
    } else {
        // The flag tells which layout the record had; a model read again from an in-range record must not
        // write the next control back in the other layout.
        model.SetValue(CP::FolgeIsOutOfRangeProperty, false);
        model.SetValue(CP::NextControlANrProperty, int(r.nextControlA));
        model.SetValue(CP::NextControlBNrProperty, int(r.nextControlB));
        model.SetValue(CP::AlgebraicSignOnProperty,
                       (r.signFlagsOrNextControl & ButtonTextSign::AlwaysShown) != 0);
        model.SetValue(CP::SuperscriptSignOnProperty,
                       (r.signFlagsOrNextControl & ButtonTextSign::Superscript) != 0);
        model.SetValue(CP::RemoveEndingZeroOnProperty,
                       (r.signFlagsOrNextControl & ButtonTextSign::RemoveTrailingZeros) != 0);
    }

    // The converters for letters take a pointer to wchar_t, whose width may differ from the
    // record's 16-bit fields, so each of them gets a widened local copy rather than the address of
    // the field.
    model.ConvertFormatTypeFromKorvane(&kind);
    const wchar_t style = r.buttonStyle;
    model.ConvertButtonStyleFromKorvane(&style);
    model.ConvertButtonAttributeFromKorvane(r.attributeNumber);
    model.ConvertDisplayedDimensionTypeFromKorvane(r.displayedDimensionType);
    const wchar_t dataType = r.dataType;
    model.ConvertDataTypeFromKorvane(&dataType);
    const wchar_t frame = wchar_t(r.frame);
    model.ConvertTextFrameTypeFromKorvane(&frame);
    const wchar_t alignment = wchar_t(r.alignment);
    model.ConvertTextAlignmentFromKorvane(&alignment);

    // The format letter decides which unit factor applies to the value. Currency sets its factor
    // type but leaves the dimension factor switched off.
    switch (kind) {
    case L'T':
    case L'N':
    case L'G':
        model.SetValue(CP::IsDimensionFactorOnProperty, true);
        model.SetValue(CP::DimensionFactorTypeProperty, CP::DimensionFactorType_Length);
        break;
    case L'U':
        model.SetValue(CP::IsDimensionFactorOnProperty, true);
        model.SetValue(CP::DimensionFactorTypeProperty, CP::DimensionFactorType_Angle);
        break;
    case L'W':
        model.SetValue(CP::IsDimensionFactorOnProperty, false);
        model.SetValue(CP::DimensionFactorTypeProperty, CP::DimensionFactorType_Currency);
        break;
    // Also reached with the '-' of a missing format. The factor type keeps its earlier value.
    default:
        model.SetValue(CP::IsDimensionFactorOnProperty, false);
        break;
    }

    model.SetValue(CP::NullIsNotDisplayedOnProperty, r.zeroNotDisplayed != 0);
    model.SetValue(CP::DimensionIsDisplayedOnProperty, r.unitDisplayed != 0);
    model.SetValue(CP::InvisibleText1IsDisplayedOnProperty, r.invisibleText1Displayed != 0);

    // The record may claim more entries than it has room for: eight at most are read.
    const int keyCount = std::min<int>(r.methodKeyCount, CP::MethodKeyLength);
    model.SetValue(CP::BMK_LengthProperty, keyCount);
    const auto& keys = CP::MethodKeyProperties();
    // Entry 0 holds a data type and goes through a converter; the others are stored as plain
    // numbers. With a count of 3, entries 1 and 2 are stored directly and the properties from
    // entry 3 on keep their values.
    for (int i = 0; i < keyCount; ++i) {
        if (i == 0)
            model.ConvertBKMDataTypeFromKorvane(r.methodKey[0]);
        else
            model.SetValue(*keys[std::size_t(i)], QVariant(int(r.methodKey[i])));
    }

    const std::pair<const ui::Property<QString>*, QString> texts[] = {
        {&CP::TailTextProperty, Fields::Read(r.tailText)},
        {&CP::LabelProperty, Fields::Read(r.label)},
        {&CP::InvisibleText1Property, Fields::Read(r.invisibleText1)},
        {&CP::InvisibleText2Property, Fields::Read(r.invisibleText2)},
        {&CP::FrontTextSequenceProperty, Fields::Read(r.frontText)},
        {&CP::EndTextSequenceProperty, Fields::Read(r.endText)},
        {&CP::DisplayedSValProperty, Fields::Read(r.displayedString)},
    };
    // An empty field sets nothing, so the property keeps the text it had, also when a model
    // already in use is read again after a host method.
    for (const auto& [property, text] : texts) {
        if (!text.isEmpty())
            model.SetValue(*property, text);
    }

    // The limits are taken over as a pair or not at all: when the minimum lies above the maximum,
    // both properties stay as they were.
    if (isLessOrEqual(r.minimum, r.maximum)) {
        model.SetValue(CP::MinValueProperty, QVariant(r.minimum));
        model.SetValue(CP::MaxValueProperty, QVariant(r.maximum));
    }
    model.SetValue(CP::DefaultValueProperty, QVariant(r.defaultValue));
    model.SetValue(CP::DisplayedDValProperty, QVariant(r.displayedDouble));
    model.SetValue(CP::DisplayedIValProperty, QVariant(int(r.displayedInt)));

    // Set only once the record has been read to its end; SetButtonTextFromPropertyOfControl relies
    // on it to tell a filled model from an empty one.
    model.SetValue(CP::IsInitializedProperty, true);
    return true;
}

// Writes the model into the record and returns true when the model's own values were written. Some
// later steps build on record fields set earlier, so the order of the assignments counts.
bool ControlPropertyForwarder::SetButtonTextFromPropertyOfControl(ControlProperty& model,
                                                                  BUTTONTEXT* record) {
    if (!record)
        return false;
    BUTTONTEXT& r = *record;
    // A model that was never filled has no settings worth writing: the record gets what an empty
    // format text yields, and false tells the caller so.
    if (!model.GetValue(CP::IsInitializedProperty)) {
        CKorvaneControl control;
        control.Initialize(L"", 0, 0, 0, 0);
        control.GetButtonText(record);
        return false;
    }

    QString format;
    try {
        format = model.GetKorvaneTypeFormat();
    } catch (const runtime::NotSupportedException&) {
        // A model without a format keeps the record's format text.
    }
    // Null stands for "no format" after the exception above. An empty but non-null format is
    // written and clears the field.
    if (!format.isNull())
        Fields::WriteWhenFits(r.format, format);

    r.buttonStyle = char16_t(model.ConvertButtonStyleToKorvane());
    r.attributeNumber = model.ConvertButtonAttributeToKorvane();
    r.displayedDimensionType = model.ConvertDisplayedDimensionTypeToKorvane();
    r.dataType = char16_t(model.ConvertDataTypeToKorvane());
    r.frame = std::uint16_t(char16_t(model.ConvertTextFrameTypeToKorvane()));
    r.alignment = std::uint16_t(char16_t(model.ConvertTextAlignmentToKorvane()));
    r.zeroNotDisplayed = model.GetValue(CP::NullIsNotDisplayedOnProperty) ? 1 : 0;
    r.unitDisplayed = model.GetValue(CP::DimensionIsDisplayedOnProperty) ? 1 : 0;
    r.invisibleText1Displayed = model.GetValue(CP::InvisibleText1IsDisplayedOnProperty) ? 1 : 0;

    // Eight entries at most are written, whatever the model claims.
    const int keyLength = std::min<int>(model.GetValue(CP::BMK_LengthProperty), CP::MethodKeyLength);
    // The method keys have two sources. A positive BMK_LengthProperty selects the single key
    // properties; otherwise a list of integers in BoundedMethodsKeyProperty is used; without
    // either, the count becomes 0.
    const QVariant keyArray = model.GetValue(CP::BoundedMethodsKeyProperty);
    if (keyLength > 0) {
        r.methodKeyCount = std::uint16_t(keyLength);
        const auto& keys = CP::MethodKeyProperties();
        // Mirrors the reading: entry 0 is converted back from its data type, the others are plain
        // numbers cut to 16 bits.
        for (int i = 0; i < keyLength; ++i)
            r.methodKey[i] = std::uint16_t(i == 0 ? model.ConvertBKMDataTypeToKorvane()
                                                  : model.GetValue(*keys[std::size_t(i)]).toInt());
    } else if (keyArray.metaType() == QMetaType::fromType<QList<int>>()) {
        QList<int> ints = keyArray.value<QList<int>>();
        // Cuts a longer list and pads a shorter one with zeros, so that the loop below can read
        // all the entries. The list 4, 7 is written as 4, 7 and six zeros, with a count of 8.
        ints.resize(CP::MethodKeyLength, 0);
        r.methodKeyCount = CP::MethodKeyLength;
        for (int i = 0; i < CP::MethodKeyLength; ++i)
            r.methodKey[i] = std::uint16_t(ints[i]);
    } else {
        // The entries themselves are left alone; the count alone tells a reader to ignore them, as
        // the loop when reading a record does.
        r.methodKeyCount = 0;
    }

    // A null text, or one that does not fit, leaves the field as it is; nothing is cut. Both the
    // limit given here and the size of the field apply, and both include the NUL: with a limit of
    // 33, a text of 32 characters is written and one of 33 is not.
    auto write = [&model](const ui::Property<QString>& property, auto& field, std::size_t limit) {
        const QString text = model.GetValue(property);
        if (!text.isNull() && std::size_t(text.size()) < limit)
            Fields::WriteWhenFits(field, text);
    };
    constexpr std::size_t TailLimit = 33;
    constexpr std::size_t TextLimit = 256;
    write(CP::TailTextProperty, r.tailText, TailLimit);
    write(CP::LabelProperty, r.label, TextLimit);
    write(CP::InvisibleText1Property, r.invisibleText1, TextLimit);
    write(CP::InvisibleText2Property, r.invisibleText2, TextLimit);
    write(CP::FrontTextSequenceProperty, r.frontText, TextLimit);
    write(CP::EndTextSequenceProperty, r.endText, TextLimit);
    // Unlike the texts above, a shown text that is too long is cut instead of skipped: of 300
    // characters the first 255 are written.
    if (const QString shown = model.GetValue(CP::DisplayedSValProperty); !shown.isNull()) {
        constexpr qsizetype ShownLimit = 255;
        const QString cut = shown.left(ShownLimit);
        std::copy(cut.utf16(), cut.utf16() + cut.size(), r.displayedString);
        r.displayedString[cut.size()] = u'\0';
        // The last place is terminated as well, whatever the length of the text. For "12,5" the
        // NULs stand at 4 and 255; for a text of 255 characters both assignments hit the same
        // place.
        r.displayedString[ShownLimit] = u'\0';
    }

    const auto minimum = AsDouble(model.GetValue(CP::MinValueProperty));
    const auto maximum = AsDouble(model.GetValue(CP::MaxValueProperty));
    // Writing one limit alone could pair it with an unrelated value in the record, so both must be
    // finite numbers.
    if (minimum && maximum) {
        r.minimum = *minimum;
        r.maximum = *maximum;
    }
    r.defaultValue = model.DefaultValue().toDouble();
    if (const auto shown = AsDouble(model.GetValue(CP::DisplayedDValProperty)))
        r.displayedDouble = *shown;
    // Clamped before the cast because converting a double outside the range of the integer type is
    // undefined in C++. 3000000000 becomes 2147483647, and 2.7 loses its fraction and becomes 2.
    if (const auto shown = AsDouble(model.GetValue(CP::DisplayedIValProperty)))
        r.displayedInt = std::int32_t(std::clamp(*shown, double(std::numeric_limits<std::int32_t>::min()),
                                                 double(std::numeric_limits<std::int32_t>::max())));

    // Repeats five settings packed into one number. It is built from the record's fields, not from
    // the model, so it must follow their assignments above. The masks keep an alignment or frame
    // value from spilling into neighbouring bits.
    r.textAttributes =
        (std::int32_t(r.alignment) & ButtonTextAttributes::AlignmentMask) |
        ((std::int32_t(r.frame) & ButtonTextAttributes::FrameMask) << ButtonTextAttributes::FrameShift) |
        (r.invisibleText1Displayed ? ButtonTextAttributes::InvisibleText1Displayed : 0) |
        (r.unitDisplayed ? ButtonTextAttributes::UnitDisplayed : 0) |
        (r.zeroNotDisplayed ? ButtonTextAttributes::ZeroNotDisplayed : 0);

    const int nextA = model.GetValue(CP::NextControlANrProperty);
    const int nextB = model.GetValue(CP::NextControlBNrProperty);
    // A number that does not fit the signed bytes can only go in the out-of-range layout.
    if (!model.GetValue(CP::FolgeIsOutOfRangeProperty) && FitsSignedByte(nextA) && FitsSignedByte(nextB)) {
        // Used for numbers from -128 to 127, such as 5 and 7, when the model was not read from the
        // other layout. The 16-bit field is then free for the sign flags.
        r.nextControlA = std::int8_t(nextA);
        r.nextControlB = std::int8_t(nextB);
        r.signFlagsOrNextControl = std::uint16_t(
            (model.GetValue(CP::AlgebraicSignOnProperty) ? ButtonTextSign::AlwaysShown : 0) |
            (model.GetValue(CP::SuperscriptSignOnProperty) ? ButtonTextSign::Superscript : 0) |
            (model.GetValue(CP::RemoveEndingZeroOnProperty) ? ButtonTextSign::RemoveTrailingZeros : 0));
    } else {
        // The pair of markers is what the reading side tests for. The sign flags are not written
        // in this layout, as the number takes their place.
        r.nextControlA = OutOfRangeMarker;
        r.nextControlB = OutOfRangeMarker;
        // Control 300 with a second number of 0 gives 300 + (0 << 8) = 300, which the reading side
        // puts back whole into NextControlANrProperty.
        r.signFlagsOrNextControl = std::uint16_t(nextA + (nextB << ByteShift));
    }
    return true;
}

// Fills an existing model rather than a new one. The result speaks of the button property alone;
// whether there was a record shows in the model's IsInitializedProperty.
bool ControlPropertyForwarder::SetPropertyOfControlFromKorvane(const BUTTONTEXT* record, int ablauf,
                                                               int bereich, int buttonProperty,
                                                               ControlProperty& model) {
    SetPropertyOfControlFromButtonText(record, ablauf, bereich, model);
    return model.SetAdditionalInfoOfControlFromButtonProperty(buttonProperty);
}

// Runs the host's start methods on a temporary record made from the model. The host may change
// that record, and readBack decides whether the changes reach the model. Without a running host
// there is nothing to do, which counts as success.
bool ControlPropertyForwarder::StartMethodsOfInternalRespons(ControlProperty& model, void* arrayData,
                                                             int ablauf, int bereich, bool readBack) {
    if (!Running())
        return true;
    BUTTONTEXT record;
    initButtonText(&record);
    // An uninitialised model is passed on as the record of an empty format; with readBack it
    // counts as initialised afterwards, because a record was read.
    SetButtonTextFromPropertyOfControl(model, &record);
    CZuvaduVadovezerBinder::instance().Hostcore_mth_ini_mask(arrayData, ablauf, bereich,
                                                             model.GetButtonProperty(), record);
    // The model's own numbers are passed, not the parameters, because the reading stores them in
    // the model: a method run for another ablauf or bereich must not renumber it.
    if (readBack)
        SetPropertyOfControlFromButtonText(&record, model.GetAblaufNum(), model.GetBereichNum(), model);
    return true;
}

// Counterpart of StartMethodsOfInternalRespons with the same temporary record; `result` is handed
// to the host as it is.
bool ControlPropertyForwarder::CloseMethodsOfInternalRespons(ControlProperty& model, void* arrayData,
                                                             int ablauf, int bereich, void* result,
                                                             bool readBack, bool removeInternalDatabase) {
    if (!Running())
        return true;
    BUTTONTEXT record;
    initButtonText(&record);
    SetButtonTextFromPropertyOfControl(model, &record);
    CZuvaduVadovezerBinder& binder = CZuvaduVadovezerBinder::instance();
    binder.Hostcore_mth_end_mask(arrayData, ablauf, bereich, model.GetButtonProperty(), record, result);
    // Comes after the end methods have run and is given only the ablauf, not the bereich. The
    // read-back below uses the local record and so does not depend on it.
    if (removeInternalDatabase)
        binder.Hostcore_RemoveInternDB(ablauf);
    if (readBack)
        SetPropertyOfControlFromButtonText(&record, model.GetAblaufNum(), model.GetBereichNum(), model);
    return true;
}

int ControlPropertyForwarder::StartMethodsOfArrayDatatestForXaml(void* arrayData, int ablauf, int bereich,
                                                                 int testType, int checkTextLength) {
    if (!Running())
        return 0;
    return CZuvaduVadovezerBinder::instance().Hostcore_RunArrayDataTestFileOfXAML(arrayData, ablauf, bereich,
                                                                                  testType, checkTextLength);
}

double ControlPropertyForwarder::GetActualUnitConverterForLength() {
    return Running() ? GetAktuelleLaengeneinheit() : 1.0;
}

double ControlPropertyForwarder::GetActualUnitConverterForAngle() {
    if (!Running())
        return 1.0;
    // Starts at 1 so that the result is a neutral factor even if wkonst leaves it unchanged.
    double factor = 1.0;
    wkonst(0, factor, FullCircle);
    return factor;
}

int ControlPropertyForwarder::GetActualAngleType() {
    return Running() ? GetAktuelleWinkeleinheit() : 1;
}

int ControlPropertyForwarder::GetFeetD() {
    return Running() ? kgfeed() : 0;
}

int ControlPropertyForwarder::GetFraction() {
    return Running() ? cgieiwc_C_(HostSetting::InchFraction) : 0;
}

double ControlPropertyForwarder::GetActualUnitConverterForCurrency() {
    if (!Running())
        return 1.0;
    const double rate = getAktuellWaehrungsKurs();
    // The converter is the reciprocal of the rate: a rate of 4 gives 0.25. A rate of 0, NaN or
    // infinity gives 1, which leaves amounts unchanged instead of spoiling them.
    return rate != 0.0 && std::isfinite(rate) ? 1.0 / rate : 1.0;
}

QString ControlPropertyForwarder::GetActualCurrencyCode() {
    return Running() ? QString::fromStdWString(getAktuellWaehrungsCode()) : QString::fromLatin1("");
}

double ControlPropertyForwarder::GetUnitConverterForCurrency(int currency) {
    if (!Running())
        return 1.0;
    const double rate = rtstwg_C_(currency);
    // The same reciprocal and the same fallback as for the current currency, here with the rate of
    // the given one.
    return rate != 0.0 && std::isfinite(rate) ? 1.0 / rate : 1.0;
}

QString ControlPropertyForwarder::GetCurrencyCode(int currency) {
    if (!Running())
        return QString::fromLatin1("");
    // Room for three characters and the NUL. The blanks make the result three blanks if the host
    // call writes nothing.
    std::array<wchar_t, CurrencyCodeLength + 1> buffer{L' ', L' ', L' ', L'\0'};
    ctstwg_C_(currency, buffer.data(), CurrencyCodeLength);
    // Set again after the call, so that the string ends inside the buffer whatever was written to
    // its last place.
    buffer.back() = L'\0';
    return QString::fromWCharArray(buffer.data());
}

// Lets the host rework a format text and returns it. `precision` is assigned only when the host
// call is made; without a host or with too long a text it keeps the caller's value.
QString ControlPropertyForwarder::SetTevFormat(const QString& format, int attributeNumber, int& precision) {
    if (!Running())
        return QString::fromLatin1("");
    std::array<wchar_t, FormatBufferSize> buffer{};
    const std::wstring wide = format.toStdWString();
    // One place must stay free for the NUL, so 63 characters are the most that can be passed on; a
    // longer format comes back unchanged.
    if (wide.size() >= buffer.size())
        return format;
    std::copy(wide.begin(), wide.end(), buffer.begin());
    // The host works in the buffer itself, which was zeroed at the start, so the copied text is
    // already terminated when it is passed in.
    precision = setTevFormat(buffer.data(), attributeNumber, int(buffer.size()));
    return QString::fromWCharArray(buffer.data());
}

// Text conversion in both directions is left to m_strings, with no test for a running host at this
// level.
QString ControlPropertyForwarder::GetStringFromObject(bool factorOn, int precision, int outputFormat,
                                                      int inputMode, int fraction, double value) {
    return m_strings.GetStringFromObject(factorOn, precision, outputFormat, inputMode, fraction, value);
}

QVariant ControlPropertyForwarder::GetObjectFromString(bool factorOn, int precision, int inputMode,
                                                       int fraction, const QString& text) {
    return m_strings.GetObjectFromString(factorOn, precision, inputMode, fraction, text);
}

} // namespace NativeCallForwarders
