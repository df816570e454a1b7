/*
 * Works out which factor, displayed unit, tail text, fraction number and parser mode apply to a
 * box from its unit configuration and the host's current units. The functions keep no state
 * between calls. DetectImperial answers the imperial question that most of the other rules take as
 * an argument, so it has to be settled before them. Conversions that follow the host read
 * HostUnits, while user-defined ones read the choices in UnitConfig. Rules that can fail still
 * return a usable fallback and put the reason in the error text.
 */
#include "controls/edit/edit_box_unit_rules.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace KorvaneWpfControls::EditBoxUnitRules {

namespace {

using Conv = E::UnitConversionTypeEnum;
using Mut = E::Metrical_UnitTypeEnum;
using Rut = E::Royal_UnitTypeEnum;
using Rft = E::Royal_FractionTypeEnum;
using Aut = E::Angle_UnitTypeEnum;
using Cut = E::Currency_UnitTypeEnum;

// DimensionFactor and DeriveDisplayedUnit turn this kind number away with an error before they
// switch over the kind.
constexpr int MissingKindNumber = 3;

constexpr double PoundInKilograms = 0.453592;
constexpr double UsTonInKilograms = 907.18474;
constexpr double MetricTonFactor = 1000.0;
// A square inch is 6.4516 cm² and a foot 0.3048 m, and 6.4516 / 0.3048 gives 21.1666667, so the
// base here is cm² per metre.
constexpr double SquareInchPerFootInBase = 21.1666667;
constexpr double PoundPerSquareFootInBase = 0.04788025889;
constexpr double PoundPerCubicFootInBase = 16.0184633777646;
constexpr double MillimetresPerMetre = 1000.0;

// The host texts of the unit names that are translated rather than written as symbols.
namespace TailTextId {
constexpr int SquareInch = 100434;
constexpr int SquareFoot = 100435;
constexpr int CubicInch = 100436;
constexpr int CubicFoot = 100437;
constexpr int PiecesPerKilometre = 16000292;
constexpr int PiecesPerFoot = 100438;
} // namespace TailTextId

bool IsKind(Kind kind, std::initializer_list<Kind> kinds) {
    for (Kind k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// An undefined kind counts as a length, as it does in the factor and displayed-unit switches.
bool IsLengthLike(Kind kind) {
    return IsKind(kind, {Kind::DimensionFactorType_Undefined, Kind::DimensionFactorType_Length,
                         Kind::DimensionFactorType_Area, Kind::DimensionFactorType_Volume});
}

bool IsMissingKind(Kind kind) {
    return int(kind) == MissingKindNumber;
}

// Metric unit of a length: its factor in millimetres and its index among mm, cm, dm, m, Dm, hm, km.
struct MetricStep {
    Mut unit;
    double factor;
    int index;
};
// Each index must equal the unit's place in the metric rows of the displayed units, because
// FromMetricIndex adds it to the first unit of a row.
constexpr std::array<MetricStep, 7> MetricSteps{{
    {Mut::MUT_Mili, 1.0, 0},
    {Mut::MUT_Centi, 10.0, 1},
    {Mut::MUT_Deci, 100.0, 2},
    {Mut::MUT_Base, 1000.0, 3},
    {Mut::MUT_Deka, 10000.0, 4},
    {Mut::MUT_Hecto, 100000.0, 5},
    {Mut::MUT_Kilo, 1000000.0, 6},
}};

// The index of the metric unit whose factor is the host's length factor (its whole part), or -1.
int MetricIndexOfFactor(double lengthFactor) {
    // Cutting off the decimals allows an exact comparison with the whole-number factors. A host
    // length in inches, 25.4, becomes 25, matches no step and gives -1.
    const double whole = std::trunc(lengthFactor);
    for (const MetricStep& s : MetricSteps) {
        if (s.factor == whole)
            return s.index;
    }
    return -1;
}

int MetricIndexOfUnit(Mut unit) {
    for (const MetricStep& s : MetricSteps) {
        if (s.unit == unit)
            return s.index;
    }
    return -1;
}

// The first displayed unit of the metric row of a kind: mm, mm2 or mm3.
Displayed MetricRowStart(Kind kind) {
    switch (kind) {
    case Kind::DimensionFactorType_Area:
        return Displayed::UnitType_mm2;
    case Kind::DimensionFactorType_Volume:
        return Displayed::UnitType_mm3;
    // Lengths and undefined kinds both use the plain millimetre row.
    default:
        return Displayed::UnitType_mm;
    }
}

Displayed FromMetricIndex(Kind kind, int index, Displayed current) {
    // This relies on the seven units of each row having consecutive enum numbers. For an area in
    // metres the index 3 is added to mm2 and gives m2; a negative index keeps the unit the box
    // already has.
    return index < 0 ? current : Displayed(int(MetricRowStart(kind)) + index);
}

int CurrencyNumber(Cut currency) {
    // These are the host's currency numbers, not the enum's own values. The result 0 means that no
    // currency is known, and DimensionFactor then skips the lookup.
    switch (currency) {
    case Cut::CUT_Euro:
        return 1;
    case Cut::CUT_Turkey_Lira:
        return 16;
    case Cut::CUT_British_Pound:
        return 17;
    case Cut::CUT_Swiss_Franc:
        return 18;
    case Cut::CUT_US_Dollar:
        return 19;
    case Cut::CUT_UserDefined:
        return 20;
    default:
        return 0;
    }
}

double Power(Kind kind, double factor) {
    // An inch of 25.4 mm becomes 645.16 for an area and 16387.064 for a volume; other kinds keep
    // the plain factor.
    if (kind == Kind::DimensionFactorType_Area)
        return factor * factor;
    if (kind == Kind::DimensionFactorType_Volume)
        return factor * factor * factor;
    return factor;
}

// Gives the millimetres in one unit of length, which the caller raises with Power. Only one of the
// two unit choices is read: royal when the imperial flag is set, metrical otherwise, so a box with
// both set depends on the flag.
double UserDefinedLength(const UnitConfig& c, bool imperial, const HostUnits& host) {
    if (imperial) {
        switch (c.royal) {
        case Rut::RUT_Default:
            return host.lengthFactor;
        case Rut::RUT_Inches:
        // Feet and inches together are counted in inches, so a foot is twelve units of 25.4 rather
        // than one of 304.8.
        case Rut::RUT_FeetsAndInches:
            return MillimetresPerInch;
        case Rut::RUT_Feets:
            return host.feetUnits;
        default:
            return 1.0;
        }
    }
    // The default must be handled before the table search, because it stands for the host's factor
    // and has no step of its own.
    if (c.metrical == Mut::MUT_Default)
        return host.lengthFactor;
    for (const MetricStep& s : MetricSteps) {
        if (s.unit == c.metrical)
            return s.factor;
    }
    return 1.0;
}

// The factor of a kind whose imperial form has one default unit and whose metric form is its base unit.
double SingleImperialUnit(const UnitConfig& c, bool imperial, double imperialFactor, QString& error) {
    // RUT_Default is the only imperial choice accepted here. A choice such as RUT_Feets ends in
    // the error with the factor 1.0, even though the kind itself is known. The error is written
    // only on that path, so the caller has to clear it beforehand.
    if (imperial && c.royal == Rut::RUT_Default)
        return imperialFactor;
    if (!imperial && (c.metrical == Mut::MUT_Default || c.metrical == Mut::MUT_Base))
        return 1.0;
    error = UnknownKindText();
    return 1.0;
}

} // namespace

QString UnknownKindText() {
    return QStringLiteral("KorvaneEditBox.DimensionFactorTypeEnum unknown !");
}

bool UnitConfig::IsUserDefined() const {
    // Both user-defined conversions are treated alike by the rules here; any other value, the
    // undefined one included, makes the box follow the host.
    return conversion == Conv::UCT_UserDefined || conversion == Conv::UCT_UserDefinedExternal;
}

bool DetectImperial(const UnitConfig& c, int hostFeetDecimal) {
    if (!c.factorOn)
        return false;
    // CountPerLength is missing from this list, so it is metric whenever the conversion follows
    // the host. The user-defined path below lets it through separately.
    const bool imperialKinds =
        IsKind(c.kind, {Kind::DimensionFactorType_Length, Kind::DimensionFactorType_Area,
                        Kind::DimensionFactorType_Volume, Kind::DimensionFactorType_Weight,
                        Kind::DimensionFactorType_LengthArea, Kind::DimensionFactorType_Load,
                        Kind::DimensionFactorType_Density});
    if (!c.IsUserDefined())
        return imperialKinds && hostFeetDecimal != 0;
    if (!imperialKinds && c.kind != Kind::DimensionFactorType_CountPerLength)
        return false;
    const bool royalSet = c.royal != Rut::RUT_Undefined;
    const bool metricalSet = c.metrical != Mut::MUT_Undefined;
    // With both unit systems chosen the host decides: a feet decimal of 2 makes the box imperial
    // and 0 makes it metric. With one chosen, that one decides and the host is not asked.
    if (royalSet && metricalSet)
        return hostFeetDecimal != 0;
    return royalSet;
}

E::UnitConversionTypeEnum CheckConsistency(const UnitConfig& c, QString& error) {
    error.clear();
    // Only this local copy is normalised. The configuration stays as it was, so a caller that
    // wants the default in place of the undefined value must use the result.
    Conv conversion = c.conversion == Conv::UCT_Undefined ? Conv::UCT_Default : c.conversion;
    if (!c.factorOn || (conversion != Conv::UCT_UserDefined && conversion != Conv::UCT_UserDefinedExternal))
        return conversion;
    // The chain reports the first problem it meets and no further ones. A length box with
    // RUT_Inches and no fraction type passes the unit test and is stopped by the last one.
    if (IsMissingKind(c.kind)) {
        error = UnknownKindText();
    } else if (c.kind == Kind::DimensionFactorType_Angle) {
        // Angle and currency boxes are judged by their own choice alone, so their metrical and
        // royal units may stay undefined.
        if (c.angle == Aut::AUT_Undefined)
            error = QStringLiteral(
                "KorvaneEditBox::Angle_UnitTypeEnum::AUT_Undefined. Set the right type up to enumeration !");
    } else if (c.kind == Kind::DimensionFactorType_Currency) {
        if (c.currency == Cut::CUT_Undefined)
            error = QStringLiteral("KorvaneEditBox::Currency_UnitTypeEnum::CUT_Undefined. Set the right type "
                                   "up to enumeration !");
    } else if (c.metrical == Mut::MUT_Undefined && c.royal == Rut::RUT_Undefined) {
        error =
            QStringLiteral("KorvaneEditBox::UnitConversionTypeEnum::UCT_Undefined. Set Metrical_UnitTypeEnum "
                           "or Royal_UnitTypeEnum or both !");
    } else if (c.royal != Rut::RUT_Undefined && IsLengthLike(c.kind) && c.fraction == Rft::RFT_Undefined) {
        error = QStringLiteral(
            "KorvaneEditBox::Royal_FractionTypeEnum::RFT_Undefined. Set the right type up to enumeration !");
    }
    return conversion;
}

double DimensionFactor(const UnitConfig& c, bool imperial, const HostUnits& host, QString& error) {
    error.clear();
    // Without the unit factor a value is already in base units, and even the missing kind gives
    // 1.0 with no error.
    if (!c.factorOn)
        return 1.0;
    if (IsMissingKind(c.kind)) {
        error = UnknownKindText();
        return 1.0;
    }
    if (!c.IsUserDefined()) {
        switch (c.kind) {
        case Kind::DimensionFactorType_Undefined:
        case Kind::DimensionFactorType_Length:
        case Kind::DimensionFactorType_Area:
        case Kind::DimensionFactorType_Volume:
            // With a host length in centimetres the factor 10 gives 10 for a length, 100 for an
            // area and 1000 for a volume.
            return Power(c.kind, host.lengthFactor);
        case Kind::DimensionFactorType_Angle:
            return host.angleFactor;
        case Kind::DimensionFactorType_Currency:
            return host.currencyFactor;
        default:
            // Weight, LengthArea, Load, Density and CountPerLength have no host factor of their own.
            return 1.0;
        }
    }
    switch (c.kind) {
    case Kind::DimensionFactorType_Undefined:
    case Kind::DimensionFactorType_Length:
    case Kind::DimensionFactorType_Area:
    case Kind::DimensionFactorType_Volume:
        return Power(c.kind, UserDefinedLength(c, imperial, host));
    case Kind::DimensionFactorType_Angle:
        // Radians per unit of the box.
        switch (c.angle) {
        case Aut::AUT_Degree:
            return std::numbers::pi / 180.0;
        case Aut::AUT_Goniometric:
            return std::numbers::pi / 200.0;
        // Radians are the base unit and need no conversion; an undefined angle choice gets the
        // same 1.0.
        default:
            return 1.0;
        }
    case Kind::DimensionFactorType_Currency: {
        const int number = CurrencyNumber(c.currency);
        // The function object must be tested before the call, since calling an empty std::function
        // throws.
        if (number == 0 || !host.currencyFactorOf)
            return 1.0;
        const double factor = host.currencyFactorOf(number);
        // A zero, infinite or NaN answer from the host is replaced by 1.0, and no error is
        // reported for it.
        return std::isfinite(factor) && factor != 0.0 ? factor : 1.0;
    }
    case Kind::DimensionFactorType_Weight:
        // The flag selects which choice is read: RUT_USTon gives 907.18474 kilograms and MUT_Kilo
        // gives 1000. A unit that fits neither branch falls through to the error below them.
        if (imperial) {
            if (c.royal == Rut::RUT_Default || c.royal == Rut::RUT_Pound)
                return PoundInKilograms;
            if (c.royal == Rut::RUT_USTon)
                return UsTonInKilograms;
        } else {
            if (c.metrical == Mut::MUT_Default || c.metrical == Mut::MUT_Base)
                return 1.0;
            if (c.metrical == Mut::MUT_Kilo)
                return MetricTonFactor;
        }
        error = UnknownKindText();
        return 1.0;
    case Kind::DimensionFactorType_LengthArea:
        return SingleImperialUnit(c, imperial, SquareInchPerFootInBase, error);
    case Kind::DimensionFactorType_Load:
        return SingleImperialUnit(c, imperial, PoundPerSquareFootInBase, error);
    case Kind::DimensionFactorType_Density:
        return SingleImperialUnit(c, imperial, PoundPerCubicFootInBase, error);
    case Kind::DimensionFactorType_CountPerLength:
        // With the default foot of 304.8 mm the imperial factor is 0.3048, a foot in metres.
        return SingleImperialUnit(c, imperial, host.feetUnits / MillimetresPerMetre, error);
    }
    // Each case above returns, so only a kind number outside the listed ones arrives here.
    error = UnknownKindText();
    return 1.0;
}

// The first half serves conversions that follow the host and the second half user-defined ones. In
// both, returning `current` means that the rule has no opinion and the box keeps its unit.
Displayed DeriveDisplayedUnit(const UnitConfig& c, bool imperial, const HostUnits& host, Displayed current,
                              bool& keepTail, QString& error) {
    // Both outputs are reset first, so that a flag or text left by an earlier call cannot be taken
    // for this one's answer.
    keepTail = false;
    error.clear();
    if (IsMissingKind(c.kind)) {
        error = UnknownKindText();
        return current;
    }
    const double L = host.lengthFactor;
    if (!c.IsUserDefined()) {
        switch (c.kind) {
        case Kind::DimensionFactorType_Undefined:
        case Kind::DimensionFactorType_Length:
            // Imperial lengths get the undefined unit, for which TailTextFor returns an empty
            // text. Metric ones are recognised by the host's factor: 1000.0 has index 3 and gives
            // metres.
            return imperial ? Displayed::UnitType_Undefined
                            : FromMetricIndex(c.kind, MetricIndexOfFactor(L), current);
        case Kind::DimensionFactorType_Area:
        case Kind::DimensionFactorType_Volume: {
            const bool area = c.kind == Kind::DimensionFactorType_Area;
            if (!imperial)
                return FromMetricIndex(c.kind, MetricIndexOfFactor(L), current);
            // The thresholds are tested on the factor itself: an inch (25.4) is above 25.0.
            if (L > InchDetectionThreshold && L < FeetDetectionThreshold)
                return area ? Displayed::UnitType_inch2 : Displayed::UnitType_inch3;
            // A foot of 304.8 lands here. Both tests are strict, so a factor of exactly 304.0,
            // like one of 25.0 or less, keeps the current unit.
            if (L > FeetDetectionThreshold)
                return area ? Displayed::UnitType_foot2 : Displayed::UnitType_foot3;
            return current;
        }
        case Kind::DimensionFactorType_Angle:
            switch (host.angleType) {
            case 1:
                return Displayed::UnitType_Deg;
            case 2:
                return Displayed::UnitType_Rad;
            case 3:
                return Displayed::UnitType_Gon;
            default:
                // This is the one place that sets the flag; without it a caller could not tell an
                // unknown angle type from a unit that merely stayed the same.
                keepTail = true;
                return current;
            }
        case Kind::DimensionFactorType_Currency:
            // Names no particular currency: TailTextFor answers this unit with the source
            // CurrentCurrency instead of a text.
            return Displayed::UnitType_CurrencyFromKorvane;
        case Kind::DimensionFactorType_Weight:
        case Kind::DimensionFactorType_LengthArea:
        case Kind::DimensionFactorType_Load:
            return Displayed::UnitType_Undefined;
        case Kind::DimensionFactorType_Density:
            return imperial ? Displayed::UnitType_lbft3 : Displayed::UnitType_kgm3;
        case Kind::DimensionFactorType_CountPerLength:
            return imperial ? Displayed::UnitType_PcsFt : Displayed::UnitType_Stkm;
        }
        error = UnknownKindText();
        return current;
    }
    switch (c.kind) {
    case Kind::DimensionFactorType_Undefined:
    case Kind::DimensionFactorType_Length:
        if (imperial)
            return Displayed::UnitType_Undefined;
        // The box's own metric choice is used here, not the host's factor. MUT_Default has no
        // step, so its index is -1 and the current unit stays.
        return FromMetricIndex(c.kind, MetricIndexOfUnit(c.metrical), current);
    case Kind::DimensionFactorType_Area:
    case Kind::DimensionFactorType_Volume: {
        const bool area = c.kind == Kind::DimensionFactorType_Area;
        if (!imperial)
            return FromMetricIndex(c.kind, MetricIndexOfUnit(c.metrical), current);
        // As in UserDefinedLength, feet and inches together count as inches, which keeps the
        // displayed unit in line with the factor.
        if (c.royal == Rut::RUT_Inches || c.royal == Rut::RUT_FeetsAndInches)
            return area ? Displayed::UnitType_inch2 : Displayed::UnitType_inch3;
        if (c.royal == Rut::RUT_Feets)
            return area ? Displayed::UnitType_foot2 : Displayed::UnitType_foot3;
        return current;
    }
    case Kind::DimensionFactorType_Angle:
        switch (c.angle) {
        case Aut::AUT_Radian:
            return Displayed::UnitType_Rad;
        case Aut::AUT_Degree:
            return Displayed::UnitType_Deg;
        case Aut::AUT_Goniometric:
            return Displayed::UnitType_Gon;
        default:
            return current;
        }
    case Kind::DimensionFactorType_Currency:
        if (c.currency == Cut::CUT_Undefined)
            return current;
        // The currency's enum number is used as an offset from the Euro entry, so both enums must
        // list the currencies in the same order. TailTextFor subtracts the same offset to get the
        // currency back.
        return Displayed(int(Displayed::UnitType_Euro) + int(c.currency));
    case Kind::DimensionFactorType_Density:
        return imperial ? Displayed::UnitType_lbft3 : Displayed::UnitType_kgm3;
    case Kind::DimensionFactorType_CountPerLength:
        return imperial ? Displayed::UnitType_PcsFt : Displayed::UnitType_Stkm;
    // Weight, LengthArea and Load end here with an error under a user-defined conversion, whereas
    // the host half gives them the undefined unit.
    default:
        error = UnknownKindText();
        return current;
    }
}

TailTextSource TailTextFor(Displayed unit) {
    using From = TailTextSource::From;
    // The three tables follow the order of the displayed units from milli to kilo; an entry moved
    // in one of them would label values with the wrong unit.
    static const std::array<const char16_t*, 7> lengths{u"mm", u"cm", u"dm", u"m", u"Dm", u"hm", u"km"};
    static const std::array<const char16_t*, 7> areas{u"mm²", u"cm²", u"dm²", u"m²", u"Dm²", u"hm²", u"km²"};
    static const std::array<const char16_t*, 7> volumes{u"mm³", u"cm³", u"dm³", u"m³",
                                                        u"Dm³", u"hm³", u"km³"};
    const int n = int(unit);
    auto literal = [](const char16_t* text) {
        return TailTextSource{From::Literal, QString::fromUtf16(text), 0};
    };
    auto hostText = [](int id) { return TailTextSource{From::HostText, QString(), id}; };
    // The range test guards the table access. For cm2 the difference to mm2 is 1, which picks the
    // second area text.
    if (n >= int(Displayed::UnitType_mm) && n <= int(Displayed::UnitType_km))
        return literal(lengths[size_t(n - int(Displayed::UnitType_mm))]);
    if (n >= int(Displayed::UnitType_mm2) && n <= int(Displayed::UnitType_km2))
        return literal(areas[size_t(n - int(Displayed::UnitType_mm2))]);
    if (n >= int(Displayed::UnitType_mm3) && n <= int(Displayed::UnitType_km3))
        return literal(volumes[size_t(n - int(Displayed::UnitType_mm3))]);
    switch (unit) {
    case Displayed::UnitType_Undefined:
        // An empty literal is a real answer, a blank tail, and differs from Unchanged, which
        // carries no text to apply.
        return literal(u"");
    case Displayed::UnitType_inch2:
        return hostText(TailTextId::SquareInch);
    case Displayed::UnitType_foot2:
        return hostText(TailTextId::SquareFoot);
    case Displayed::UnitType_inch3:
        return hostText(TailTextId::CubicInch);
    case Displayed::UnitType_foot3:
        return hostText(TailTextId::CubicFoot);
    case Displayed::UnitType_Deg:
        return literal(u"°");
    case Displayed::UnitType_Rad:
        return literal(u"rad");
    case Displayed::UnitType_Gon:
        return literal(u"gon");
    case Displayed::UnitType_kgm3:
        return literal(u"kg/m³");
    case Displayed::UnitType_lbft3:
        return literal(u"lb/ft³");
    case Displayed::UnitType_Stkm:
        return hostText(TailTextId::PiecesPerKilometre);
    case Displayed::UnitType_PcsFt:
        return hostText(TailTextId::PiecesPerFoot);
    case Displayed::UnitType_CurrencyFromKorvane:
        return {From::CurrentCurrency, QString(), 0};
    case Displayed::UnitType_Euro:
    case Displayed::UnitType_Turkey_Lira:
    case Displayed::UnitType_British_Pound:
    case Displayed::UnitType_Swiss_Franc:
    case Displayed::UnitType_US_Dollar:
    case Displayed::UnitType_UserDefinedCurrency:
        // Turns the displayed unit back into the currency choice and then into the host's number:
        // UnitType_US_Dollar becomes CUT_US_Dollar and then 19.
        return {From::Currency, QString(), CurrencyNumber(Cut(int(unit) - int(Displayed::UnitType_Euro)))};
    case Displayed::UnitType_UserDefined:
        return {From::Unchanged, QString(), 0};
    default:
        // For an unsupported unit the text field carries the error message, so it must not be
        // shown as a tail before `from` is checked.
        return {From::Unsupported, QStringLiteral("KorvaneEditBox.DisplayedUnitType unknown !"), 0};
    }
}

int FractionPrecisionNumber(const UnitConfig& c, bool imperial, int hostGlobalFraction,
                            int fromHostDenominator) {
    // The host's denominator number counts only for an imperial box with the unit factor;
    // otherwise the global fraction setting applies. An explicit fraction type of a user-defined
    // box overrides both, whatever this flag says.
    const bool fromHost = c.factorOn && imperial;
    if (!c.IsUserDefined())
        return fromHost ? fromHostDenominator : hostGlobalFraction;
    constexpr int FirstFractionNumber = 9; // the formatter's number of a half
    switch (c.fraction) {
    case Rft::RFT_Default:
        return fromHost ? fromHostDenominator : hostGlobalFraction;
    // One whole is no fraction, so RFT_1 gives the same 0 as an undefined type.
    case Rft::RFT_Undefined:
    case Rft::RFT_1:
        return 0;
    default:
        // RFT_2 gives 9 and each following enum entry one more, so the entries must stay in the
        // order of the formatter's numbers.
        return FirstFractionNumber + int(c.fraction) - int(Rft::RFT_2);
    }
}

int FractionDenominator(const UnitConfig& c, bool imperial, int hostDenominator) {
    if (!c.factorOn || !imperial)
        return 0;
    if (c.fraction == Rft::RFT_Default)
        return hostDenominator;
    // The entries from RFT_1 on must be successive powers of two, since their distance is the
    // shift: RFT_2 is one step away and 1 << 1 gives 2. The range test keeps other values out of
    // the shift.
    if (c.fraction >= Rft::RFT_1 && c.fraction <= Rft::RFT_256)
        return 1 << (int(c.fraction) - int(Rft::RFT_1));
    return 0;
}

int InputModeForParser(const UnitConfig& c, bool imperial) {
    constexpr int DefaultMode = 0;
    constexpr int OtherKindMode = 2;
    constexpr int FeetMode = 3;
    constexpr int InchMode = 4;
    // A box that follows the host gets the default mode even while the host's lengths are
    // imperial.
    if (!c.IsUserDefined())
        return DefaultMode;
    // Tested before the imperial flag, so a user-defined weight or angle gets mode 2 in either
    // system and only length-like kinds can reach the feet and inch modes.
    if (!IsLengthLike(c.kind))
        return OtherKindMode;
    if (!imperial)
        return DefaultMode;
    if (c.royal == Rut::RUT_Feets)
        return FeetMode;
    if (c.royal == Rut::RUT_Inches || c.royal == Rut::RUT_FeetsAndInches)
        return InchMode;
    // An imperial box with RUT_Default, or with a unit that is no length, ends here.
    return DefaultMode;
}

} // namespace KorvaneWpfControls::EditBoxUnitRules
