/*
 * Converts between values and the text a box shows, in the units the box is set to.
 * RecomputeUnitModel checks the unit properties, then stores imperialFormat, the dimension factor
 * and the unit tail in the private part. ControlSettings turns the same properties into formatter
 * settings, which SetObjectToString uses to write a number and ParseNumber to read one. With the
 * factor on and automatic conversion off, a double is multiplied by the factor before formatting
 * and divided by it after parsing. imperialFormat is shared state, so methods that read it depend
 * on an earlier detection.
 */
#include "controls/edit/korvane_edit_box.h"

#include "controls/edit/edit_box_format_rules.h"
#include "controls/edit/edit_box_range_rules.h"
#include "controls/edit/korvane_edit_box_private.h"
#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/document_core.h"
#include "include/tevkor/expression_parser.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/resource_store.h"
#include "include/tevkor/setting_values.h"
#include "include/tevkor/string_formatter.h"
#include "include/tevkor/value_holders.h"
#include "services/localization/host_text_lookup.h"
#include "services/utilities/guid_conversion.h"

#include "platform/runtime/culture.h"
#include "platform/runtime/exceptions.h"

#include <QTime>

#include <cmath>

namespace KorvaneWpfControls {

namespace {

using WpfGuiHelpers::ToGuid;

using BoxType = KorvaneEditBox::EditBoxTypeEnum;
using Kind = KorvaneEditBox::DimensionFactorTypeEnum;
using Settings = Korvane::Formatter::DimensionSettings;
namespace F = Korvane::Formatter;
namespace UR = EditBoxUnitRules;
using Rut = KorvaneEditBox::Royal_UnitTypeEnum;
using Mut = KorvaneEditBox::Metrical_UnitTypeEnum;

// Values of SetObjectToString's rounding argument; both switch that method to the general number
// form. The validation code declares the same pair and passes it through LimitText, so the numbers
// must stay equal in both places.
constexpr int RoundingForMinimum = 1;
constexpr int RoundingForMaximum = 2;

// An empty culture setting falls back to a dot, since front() must not be called on an empty
// string.
QChar DecimalMark() {
    const QString mark = runtime::Culture::Current().decimalPoint();
    return mark.isEmpty() ? QLatin1Char('.') : mark.front();
}

// A value as a double: a number, or a text in the invariant culture.
std::optional<double> AsDouble(const QVariant& value) {
    // Without this test a null variant that holds a number type could pass as 0.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    double d = 0.0;
    if (value.typeId() == QMetaType::QString)
        d = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    else
        d = value.toDouble(&ok);
    // Texts such as "nan" or "inf" convert with ok set, so the result must be tested for being
    // finite too.
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Fills up to two places with zeros: 7 gives "07", 12 stays "12".
QString TwoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Tries the form with seconds first: "7:05:30" matches it, while "7:05" fails there and is read by
// the second format with 0 seconds. QTime rejects hours above 23, so "24:00" gives no value.
std::optional<QTime> ParseTime(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (const char* format : {"H:m:s", "H:m"}) {
        const QTime time = QTime::fromString(t, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

} // namespace

// Takes a snapshot of the unit properties. A property written afterwards does not show up in it,
// which is why RecomputeUnitModel also changes its local copy.
UR::UnitConfig KorvaneEditBox::Private::Config() const {
    UR::UnitConfig c;
    c.factorOn = q.GetValue(IsDimensionFactorOnProperty);
    c.automaticConversion = q.GetValue(IsAutomaticUnitConversionRequiredProperty);
    c.kind = q.GetValue(DimensionFactorTypeProperty);
    c.conversion = q.GetValue(UnitConversionTypeProperty);
    c.metrical = q.GetValue(MetricalUnitTypeProperty);
    c.royal = q.GetValue(RoyalUnitTypeProperty);
    c.fraction = q.GetValue(RoyalFractionTypeProperty);
    c.angle = q.GetValue(AngleUnitTypeProperty);
    c.currency = q.GetValue(CurrencyUnitTypeProperty);
    return c;
}

UR::HostUnits KorvaneEditBox::Private::Host() {
    UR::HostUnits h;
    h.lengthFactor = units.GetActualUnitConverterForLength();
    h.angleFactor = units.GetActualUnitConverterForAngle();
    h.angleType = units.GetActualAngleType();
    h.currencyFactor = units.GetActualUnitConverterForCurrency();
    h.feetDecimal = units.GetFeetD();
    // FeetManager is asked only while the host program runs; otherwise the constant is used.
    h.feetUnits = KorvaneProcessState::IsKorvaneRunning() ? Korvane::FeetManager::GetFeetUnits() : 304.8;
    h.inchFraction = units.GetFraction();
    // The lambda captures this, so a HostUnits object must not be used after the Private it came
    // from is gone.
    h.currencyFactorOf = [this](int currency) { return units.GetUnitConverterForCurrency(currency); };
    return h;
}

// The order matters: the consistency check can replace the conversion type, DetectImperial works
// on the corrected configuration, DimensionFactor needs the detected format, and the tail text
// needs both the properties and imperialFormat. An error text from the rules ends in
// NotSupportedException.
void KorvaneEditBox::Private::RecomputeUnitModel() {
    UR::UnitConfig config = Config();
    QString error;
    if (config.factorOn) {
        const UnitConversionTypeEnum conversion = UR::CheckConsistency(config, error);
        if (conversion != config.conversion) {
            // The corrected conversion is written back before the error test, so the property
            // keeps it even when the exception follows.
            SetQuietly(UnitConversionTypeProperty, QVariant::fromValue(conversion));
            config.conversion = conversion;
        }
        if (!error.isEmpty())
            throw runtime::NotSupportedException(error);
    }
    const UR::HostUnits host = Host();
    imperialFormat = UR::DetectImperial(config, host.feetDecimal);
    dimensionFactor = UR::DimensionFactor(config, imperialFormat, host, error);
    if (!error.isEmpty())
        throw runtime::NotSupportedException(error);
    SetUnitStrgUpToDimensionType();
}

void KorvaneEditBox::Private::SetUnitStrgUpToDimensionType() {
    DisplayedUnitTypeEnum displayed = q.GetValue(DisplayedUnitTypeProperty);
    // With FromDimensionUnits no unit is derived for the tail, because SetObjectToString asks the
    // formatter for US_FromUnits and the unit then belongs to the number's own text.
    if (!q.GetValue(IsUnitDisplayedOnProperty) || displayed == DisplayedUnitTypeEnum::UnitSuffix_eNone ||
        displayed == DisplayedUnitTypeEnum::UnitSuffix_eFromDimensionUnits) {
        SetQuietly(TailTextProperty, QString::fromLatin1(""));
        return;
    }
    // With the factor on, the suffix follows from the configured unit, and the property is brought
    // in line with it. keepTail leaves both the property and the tail as they are.
    if (q.GetValue(IsDimensionFactorOnProperty)) {
        bool keepTail = false;
        QString error;
        displayed = UR::DeriveDisplayedUnit(Config(), imperialFormat, Host(), displayed, keepTail, error);
        if (!error.isEmpty())
            throw runtime::NotSupportedException(error);
        if (keepTail)
            return;
        SetQuietly(DisplayedUnitTypeProperty, QVariant::fromValue(displayed));
    }
    const UR::TailTextSource source = UR::TailTextFor(displayed);
    QString tail;
    using From = UR::TailTextSource::From;
    // TailTextFor says only where the text comes from; this switch fetches it. Unchanged leaves
    // without touching the tail.
    switch (source.from) {
    case From::Literal:
        tail = source.text;
        break;
    case From::HostText:
        tail = WpfGuiHelpers::HostTextLookup::SingleLine(quint32(source.number));
        break;
    case From::CurrentCurrency:
        tail = units.GetActualCurrencyCode();
        break;
    case From::Currency:
        tail = units.GetCurrencyCode(source.number);
        break;
    case From::Unchanged:
        return;
    case From::Unsupported:
        throw runtime::NotSupportedException(source.text);
    }
    tail = tail.trimmed();
    // One blank separates number and unit: "mm" becomes " mm". An empty unit gets none, so no lone
    // blank is left behind the number.
    SetQuietly(TailTextProperty, tail.isEmpty() ? tail : QLatin1Char(' ') + tail);
}

// The order of the && matters: getGlobal_STW is called only once the process is known to run.
// ParseIntText and the double and vector branches of GetObjectFromString test this before they use
// the parser.
bool KorvaneEditBox::Private::IsHostSettingsBlockPresent() const {
    return KorvaneProcessState::IsKorvaneRunning() && getGlobal_STW() != nullptr;
}

// Builds the settings in stages: the host's length, area or volume settings, then plain numbers
// when neither factor nor automatic conversion is on, then the box's own unit if the conversion is
// user defined. imperialFormat is read as stored; ControlSettings refreshes it beforehand, while
// the vector branch of GetObjectFromString calls here directly.
Settings KorvaneEditBox::Private::LengthSettings() {
    const UR::UnitConfig c = Config();
    Settings s = F::GetGlobalLengthDimensionSettings();
    if (c.kind == Kind::DimensionFactorType_Area)
        s = F::GetGlobalDimensionSettingsSetResultType(F::RT_Area);
    else if (c.kind == Kind::DimensionFactorType_Volume)
        s = F::GetGlobalDimensionSettingsSetResultType(F::RT_Volume);
    if (!c.factorOn && !c.automaticConversion) {
        s.SetResultType(F::RT_Number);
        return s;
    }
    if (!c.factorOn || !c.IsUserDefined())
        return s;
    const bool lengthKind = c.kind == Kind::DimensionFactorType_Length ||
                            c.kind == Kind::DimensionFactorType_Area ||
                            c.kind == Kind::DimensionFactorType_Volume;
    // ControlSettings comes here for length, area and volume only, so other kinds arrive from the
    // vector branch; their components are read as plain numbers.
    if (!lengthKind) {
        s.SetResultType(F::RT_Number);
        return s;
    }
    // Taken from the length settings anew, since s may by now hold area or volume settings.
    const int hostUnits = F::GetGlobalLengthDimensionSettings().GetLengthUnits();
    // Keeps the host's way of writing inches when the box chooses its own unit: if the host uses a
    // decimal imperial unit, RUT_Inches gives LU_InchDecimal, with an exact one LU_InchExact,
    // otherwise the fractional LU_Inch.
    auto byHostForm = [hostUnits](int decimal, int exact, int fractional) {
        return F::IsImperialDecimalUnit(hostUnits) ? decimal
               : F::IsImperialExactUnit(hostUnits) ? exact
                                                   : fractional;
    };
    if (imperialFormat && c.royal != Rut::RUT_Undefined) {
        switch (c.royal) {
        case Rut::RUT_Inches:
            s.SetLengthUnits(byHostForm(F::LU_InchDecimal, F::LU_InchExact, F::LU_Inch));
            break;
        case Rut::RUT_Feets:
            s.SetLengthUnits(F::LU_Feet);
            break;
        case Rut::RUT_FeetsAndInches:
            s.SetLengthUnits(byHostForm(F::LU_FeetInchDecimal, F::LU_FeetInchExact, F::LU_FeetInch));
            break;
        default:
            break;
        }
    } else if (!imperialFormat && c.metrical != Mut::MUT_Undefined) {
        // A metrical value without a case here leaves the host's unit in place.
        switch (c.metrical) {
        case Mut::MUT_Mili:
            s.SetLengthUnits(F::LU_Millimeter);
            break;
        case Mut::MUT_Centi:
            s.SetLengthUnits(F::LU_Centimeter);
            break;
        case Mut::MUT_Deci:
            s.SetLengthUnits(F::LU_Decimeter);
            break;
        case Mut::MUT_Base:
            s.SetLengthUnits(F::LU_Meter);
            break;
        case Mut::MUT_Kilo:
            s.SetLengthUnits(F::LU_Kilometer);
            break;
        default:
            break;
        }
    }
    return s;
}

// Chooses the formatter settings by dimension kind. It also refreshes imperialFormat, a side
// effect that FractionPrecision and the zero removal in SetObjectToString rely on. For weights,
// loads and similar kinds, a unit that matches no condition keeps the host's setting.
Settings KorvaneEditBox::Private::ControlSettings() {
    const UR::UnitConfig c = Config();
    imperialFormat = UR::DetectImperial(c, units.GetFeetD());
    const bool userDefined = c.factorOn && c.IsUserDefined();
    Settings s;
    switch (c.kind) {
    case Kind::DimensionFactorType_Undefined:
        return Settings{};
    case Kind::DimensionFactorType_Length:
        return LengthSettings();
    case Kind::DimensionFactorType_Area:
    case Kind::DimensionFactorType_Volume:
        if (userDefined)
            return LengthSettings();
        return F::GetGlobalDimensionSettingsSetResultType(
            c.kind == Kind::DimensionFactorType_Area ? F::RT_Area : F::RT_Volume);
    case Kind::DimensionFactorType_Angle:
        // The enum value goes to the formatter as a plain int, so Angle_UnitTypeEnum has to use
        // the formatter's numbers. Unlike userDefined, this test does not ask for the dimension
        // factor to be on.
        if (c.IsUserDefined() && c.angle != Angle_UnitTypeEnum::AUT_Undefined)
            return F::GetGlobalDimensionSettingsSetAngleUnits(int(c.angle));
        return F::GetGlobalAngleDimensionSettingsFromKorvane();
    case Kind::DimensionFactorType_Weight:
        s = F::GetGlobalWeightDimensionSettings();
        if (userDefined) {
            // Units are tested together with imperialFormat, so a leftover royal unit has no
            // effect in a metrical box: with imperialFormat false and MUT_Kilo the result is
            // WU_Ton whatever c.royal holds.
            if (imperialFormat && c.royal == Rut::RUT_USTon)
                s.SetWeightUnits(F::WU_USTon);
            else if (imperialFormat && c.royal == Rut::RUT_Pound)
                s.SetWeightUnits(F::WU_Pound);
            else if (!imperialFormat && c.metrical == Mut::MUT_Base)
                s.SetWeightUnits(F::WU_Kilogram);
            else if (!imperialFormat && c.metrical == Mut::MUT_Kilo)
                s.SetWeightUnits(F::WU_Ton);
        }
        return s;
    case Kind::DimensionFactorType_LengthArea:
        s = F::GetGlobalLengthAreaDimensionSettings();
        if (userDefined && imperialFormat && c.royal == Rut::RUT_Inch2Ft)
            s.SetLengthAreatUnits(F::LAU_SquareInchPerFoot);
        else if (userDefined && !imperialFormat && c.metrical == Mut::MUT_Base)
            s.SetLengthAreatUnits(F::LAU_SquareCentimeterPerMeter);
        return s;
    case Kind::DimensionFactorType_Load:
        s = F::GetGlobalLoadDimensionSettings();
        if (userDefined && imperialFormat && c.royal == Rut::RUT_Default)
            s.SetLoadUnits(F::LDU_PoundPerSquareFoot);
        else if (userDefined && !imperialFormat &&
                 (c.metrical == Mut::MUT_Default || c.metrical == Mut::MUT_Base))
            s.SetLoadUnits(F::LDU_KiloNewtonPerSquareMeter);
        return s;
    case Kind::DimensionFactorType_Density:
        s = F::GetGlobalDensityDimensionSettings();
        if (userDefined && imperialFormat && c.royal == Rut::RUT_Default)
            s.SetDensityUnits(F::DU_PoundPerCubicFoot);
        else if (userDefined && !imperialFormat &&
                 (c.metrical == Mut::MUT_Default || c.metrical == Mut::MUT_Base))
            s.SetDensityUnits(F::DU_KilogramPerCubicMeter);
        return s;
    case Kind::DimensionFactorType_CountPerLength:
        s = F::GetGlobalCountPerLengthDimensionSettings();
        if (userDefined) {
            // Per metre is the starting point for a user-defined unit; the imperial units below
            // replace it with per foot.
            s.SetCountPerLengthUnits(F::CPL_PerMeter);
            if (imperialFormat && (c.royal == Rut::RUT_Default || c.royal == Rut::RUT_Inch2Ft))
                s.SetCountPerLengthUnits(F::CPL_PerFoot);
        }
        return s;
    default:
        return F::GetGlobalDimensionSettingsSetResultType(F::RT_Number);
    }
}

// Hands both host sources to the rule: the global fraction precision and one derived from the
// fraction factor. Call it after a detection, as it reads the stored imperialFormat.
int KorvaneEditBox::Private::FractionPrecision() {
    const int fromHost = int(F::FractionFactor2FractionPrecision(units.GetFraction(), true));
    return UR::FractionPrecisionNumber(Config(), imperialFormat,
                                       int(F::GetGlobalFractionPrecisionFromKorvane()), fromHost);
}

std::optional<double> KorvaneEditBox::Private::ParseNumber(const Settings& settings, const QString& text,
                                                           bool factorOn, bool automaticConversion,
                                                           double factor) {
    // The parser takes a long row of units. Those that the settings supply are taken from there,
    // the rest are set to their base unit.
    F::ResultType resultType = settings.GetResultType();
    F::LengthUnits lengthUnits = settings.GetLengthUnits();
    F::AngleUnits angleUnits = settings.GetAngleUnits();
    F::InclinationUnits inclination = F::IU_Base;
    F::SpecificWeightUnits specificWeight = F::SWU_Base;
    F::DensityUnits density = settings.GetDensityUnits();
    F::PressureUnits pressure = settings.GetPressureUnits();
    F::LengthWeightUnits lengthWeight = F::LWU_Base;
    F::LengthAreatUnits lengthArea = settings.GetLengthAreatUnits();
    F::AreaWeighttUnits areaWeight = F::AWU_Base;
    F::WeightUnits weight = settings.GetWeightUnits();
    F::CraneWeightUnits craneWeight = F::CWU_Base;
    F::LoadUnits load = settings.GetLoadUnits();
    F::ThermalConductivityUnits thermal = F::TCU_Base;
    F::CountPerLengthUnits countPerLength = settings.GetCountPerLengthUnits();
    double value = 0.0;
    // A parse can succeed and still give infinity or NaN, so the value is tested as well.
    if (!Korvane::Parser::ExpressionParser::ParseString(
            resultType, lengthUnits, angleUnits, inclination, specificWeight, density, pressure, lengthWeight,
            lengthArea, areaWeight, weight, craneWeight, load, thermal, countPerLength, text.toStdWString(),
            value) ||
        !std::isfinite(value))
        return std::nullopt;
    // Undoes the multiplication done before formatting: 250 with a factor of 10 gives 25. The step
    // is skipped when factor and automatic conversion are both on, and for a factor of 0, which
    // would divide by zero.
    if (!(factorOn && automaticConversion) && factor != 0.0 && std::isfinite(factor))
        value /= factor;
    // Dividing by a very small factor can overflow.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reads the text as a pure number; true, true and 1.0 keep ParseNumber from dividing. The result
// is still an uncut double, so that callers can test its range before they convert it to int.
std::optional<double> KorvaneEditBox::Private::ParseIntText(const QString& text) {
    if (!IsHostSettingsBlockPresent())
        return std::nullopt;
    return ParseNumber(F::GetGlobalDimensionSettingsSetResultType(F::RT_Number), text, true, true, 1.0);
}

// A non-finite number gives a null string rather than a text such as "inf".
QString KorvaneEditBox::Private::FormatNumber(double value, const Settings& settings) const {
    if (!std::isfinite(value))
        return QString();
    return QString::fromStdWString(F::StringFormatter::ToString(value, settings));
}

// --- public unit model

double KorvaneEditBox::GetDimensionFactor() const {
    // The stored factor, as RecomputeUnitModel filled it; nothing is recomputed here.
    return d->dimensionFactor;
}

// More than a query: the result is also stored in imperialFormat. DetectFractionUpFractionType and
// DetectInputModeForParser call it for that effect.
bool KorvaneEditBox::DetectRoyalFormatIsOn() {
    d->imperialFormat = EditBoxUnitRules::DetectImperial(d->Config(), d->units.GetFeetD());
    return d->imperialFormat;
}

// Only a double box with the factor on and no automatic conversion needs the multiplication: with
// a factor of 10, 25 becomes 250. Other boxes get the value back unchanged.
double KorvaneEditBox::ConvertFromActualControlUnitToBaseUnit(double value) const {
    if (EditBoxType() == BoxType::DoubleVal && GetValue(IsDimensionFactorOnProperty) &&
        !GetValue(IsAutomaticUnitConversionRequiredProperty))
        return value * d->dimensionFactor;
    return value;
}

// The inverse of the method above, 250 back to 25. A factor of 0 leaves the value as it is instead
// of dividing by zero.
double KorvaneEditBox::ConvertFromBaseUnitToActualControlUnit(double value) const {
    if (EditBoxType() == BoxType::DoubleVal && GetValue(IsDimensionFactorOnProperty) &&
        !GetValue(IsAutomaticUnitConversionRequiredProperty) && d->dimensionFactor != 0.0)
        return value / d->dimensionFactor;
    return value;
}

Settings KorvaneEditBox::GetControlDimensionSettings() {
    return d->ControlSettings();
}

// --- value to text

QString KorvaneEditBox::SetObjectToString(const QVariant& value, DisplayFormatTypeEnum displayFormat,
                                          int precision, bool bTestNoNull, int rounding) {
    // Null in, null out: callers use isNull to see that no text could be made.
    if (!value.isValid() || value.isNull())
        return QString();
    const BoxType type = EditBoxType();
    switch (type) {
    case BoxType::IntVal:
    case BoxType::DoubleVal: {
        std::optional<double> number = AsDouble(value);
        if (!number)
            return QString();
        // Feeds the second argument of DecimalPlaces2DecimalPrecision and rules out the later zero
        // removal. Double limits for messages come with a rounding value and therefore take this
        // form.
        const bool general = displayFormat == DisplayFormatTypeEnum::General ||
                             rounding == RoundingForMinimum || rounding == RoundingForMaximum;
        if (type == BoxType::DoubleVal)
            *number = ConvertFromActualControlUnitToBaseUnit(*number);
        // Called for int boxes too, although their settings are replaced by default ones: the call
        // refreshes imperialFormat, which FractionPrecision reads next.
        Settings s = d->ControlSettings();
        if (type == BoxType::IntVal)
            s = Settings{};
        s.SetFractionPrecision(d->FractionPrecision());
        s.SetDecimalPrecision(F::DecimalPlaces2DecimalPrecision(std::max(precision, 0), !general));
        s.SetUnitSuffix(GetValue(DisplayedUnitTypeProperty) ==
                                DisplayedUnitTypeEnum::UnitSuffix_eFromDimensionUnits
                            ? F::US_FromUnits
                            : F::US_None);
        const QUuid converterId = GetValue(ConverterGuidProperty);
        // A converter, if one is set, writes the text alone; the settings built above are not
        // used. It gets the number after the conversion to the base unit.
        if (type == BoxType::DoubleVal && !converterId.isNull()) {
            ISettingValueConverter* converter =
                CConverterManager::GetInstance().GetConverter(ToGuid(converterId));
            if (!converter)
                return QString::fromLatin1("");
            // The setting is handed back with Release rather than delete, once the text has been
            // taken.
            CDoubleSetting* setting = new CDoubleSetting(*number);
            const std::wstring text = converter->ConvertToString(*setting, nullptr);
            setting->Release();
            return QString::fromStdWString(text);
        }
        QString text = d->FormatNumber(*number, s);
        // Zeros are cut only from a metrical, non-general text with decimals, and only if the
        // caller passed bTestNoNull.
        if (type == BoxType::DoubleVal && precision > 0 && !general &&
            GetValue(IsRemoveEndingZeroOnProperty) && bTestNoNull && !d->imperialFormat)
            text = EditBoxFormatRules::RemoveEndingZeros(text, DecimalMark());
        return text;
    }
    case BoxType::DateAs_IntVal:
        return d->strings.GetDateStrgFromObject(value, GetValue(MaxStringLengthProperty));
    case BoxType::TimeVal: {
        const std::optional<double> hours = AsDouble(value);
        if (!hours)
            return QString();
        int h = 0;
        int m = 0;
        DoubleTimeToHoursAndMinutes(*hours, &h, &m);
        return TwoDigits(h) + QLatin1Char(':') + TwoDigits(m);
    }
    case BoxType::TimeVal_HMS: {
        // Only an int variant is accepted; a double or a text gives a null string. Callers
        // therefore cut to int first, as ReSetValue and LimitText do. 3661 seconds give
        // "01:01:01".
        if (value.typeId() != QMetaType::Int)
            return QString();
        int h = 0;
        int m = 0;
        int s = 0;
        SecondsToHoursMinutesSeconds(value.toInt(), &h, &m, &s);
        return TwoDigits(h) + QLatin1Char(':') + TwoDigits(m) + QLatin1Char(':') + TwoDigits(s);
    }
    case BoxType::VectorVal: {
        const QStringList parts = value.toString().split(QLatin1Char(';'));
        Settings s = F::GetGlobalDimensionSettingsSetResultType(F::RT_Number);
        s.SetFractionPrecision(d->FractionPrecision());
        s.SetDecimalPrecision(F::DecimalPlaces2DecimalPrecision(std::max(precision, 0), true));
        s.SetUnitSuffix(F::US_None);
        QStringList texts;
        for (const QString& part : parts) {
            // One unreadable component makes the whole text null; leaving it out would shift the
            // others to a wrong place.
            const std::optional<double> component = AsDouble(part);
            if (!component)
                return QString();
            QString text = d->FormatNumber(*component, s);
            if (!d->imperialFormat)
                text = EditBoxFormatRules::RemoveAllTrailingFractionZeros(text, DecimalMark());
            texts.append(text);
        }
        return texts.join(QLatin1Char(';'));
    }
    default:
        return value.toString();
    }
}

// --- text to value

QVariant KorvaneEditBox::GetObjectFromString(const QString& text) {
    // For number and time types an invalid variant means that the text could not be read. Dates
    // use -1 for this, and IsCorrectValue_ConvertString tests for it.
    if (text.isNull())
        return QVariant();
    switch (EditBoxType()) {
    case BoxType::IntVal: {
        const std::optional<double> value = d->ParseIntText(text);
        // A number far beyond the int limits comes back as the double it is, because casting it to
        // int would be undefined. Within them it is cut towards zero: 12.7 gives 12, -3.9 gives
        // -3.
        if (!value || *value < EditBoxRangeRules::IntMinimum - 1.0 ||
            *value > EditBoxRangeRules::IntMaximum + 1.0)
            return value ? QVariant(*value) : QVariant();
        return QVariant(int(std::trunc(*value)));
    }
    case BoxType::DoubleVal: {
        if (!d->IsHostSettingsBlockPresent())
            return QVariant();
        const std::optional<double> value =
            d->ParseNumber(d->ControlSettings(), text, GetValue(IsDimensionFactorOnProperty),
                           GetValue(IsAutomaticUnitConversionRequiredProperty), d->dimensionFactor);
        return value ? QVariant(*value) : QVariant();
    }
    case BoxType::DateAs_IntVal: {
        const QVariant date = d->strings.GetObjectFromDateStrg(text);
        return date.typeId() == QMetaType::Int ? date : QVariant(-1);
    }
    case BoxType::TimeVal: {
        const std::optional<QTime> time = ParseTime(text);
        if (!time)
            return QVariant();
        // The seconds are not taken over: "7:05:30" gives the same value as "7:05".
        return QVariant(HoursMinutesToDoubleTime(time->hour(), time->minute()));
    }
    case BoxType::TimeVal_HMS: {
        const std::optional<QTime> time = ParseTime(text);
        if (!time)
            return QVariant();
        return QVariant(HoursMinutesSecondsToSeconds(time->hour(), time->minute(), time->second()));
    }
    case BoxType::VectorVal: {
        if (!d->IsHostSettingsBlockPresent())
            return QVariant();
        const Settings s = d->LengthSettings();
        QStringList values;
        for (const QString& part : text.split(QLatin1Char(';'))) {
            const std::optional<double> value =
                d->ParseNumber(s, part, GetValue(IsDimensionFactorOnProperty),
                               GetValue(IsAutomaticUnitConversionRequiredProperty), d->dimensionFactor);
            // An unreadable part leaves an empty place, so the others keep their position: if the
            // middle of three parts fails, the result looks like "1;;3". Seventeen significant
            // digits let a double be read back exactly.
            values.append(value ? QString::number(*value, 'g', 17) : QString());
        }
        return values.join(QLatin1Char(';'));
    }
    default:
        // The text types end here; their value is the text itself, which callers already have.
        return QVariant();
    }
}

} // namespace KorvaneWpfControls

namespace KorvaneWpfControls {

int KorvaneEditBox::GetFractionPrecision() {
    return d->FractionPrecision();
}

int KorvaneEditBox::GetUnitSuffix() const {
    return GetValue(DisplayedUnitTypeProperty) == DisplayedUnitTypeEnum::UnitSuffix_eFromDimensionUnits ? 1
                                                                                                        : 0;
}

// The detection comes first because FractionDenominator is given the stored imperialFormat.
int KorvaneEditBox::DetectFractionUpFractionType() {
    DetectRoyalFormatIsOn();
    return EditBoxUnitRules::FractionDenominator(d->Config(), d->imperialFormat, d->units.GetFraction());
}

int KorvaneEditBox::DetectInputModeForParser() {
    DetectRoyalFormatIsOn();
    return EditBoxUnitRules::InputModeForParser(d->Config(), d->imperialFormat);
}

// The precision passes through unchanged unless the value is a number, dynamic precision is on and
// the host runs. Only then does the rule look at the number itself.
int KorvaneEditBox::CheckAndCorrectRoundingPrecision(const QVariant& value, int precision) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !GetValue(IsDynamicPrecisionOnProperty) || !KorvaneProcessState::IsKorvaneRunning())
        return precision;
    return EditBoxFormatRules::SignificantDecimals(number, precision);
}

} // namespace KorvaneWpfControls
