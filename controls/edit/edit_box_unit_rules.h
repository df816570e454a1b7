#pragma once

#include "controls/edit/korvane_edit_box_enums.h"
#include "include/formloom/formloom_export.h"

#include <QString>

#include <functional>

namespace KorvaneWpfControls::EditBoxUnitRules {

using E = KorvaneEditBoxEnums;
using Kind = E::DimensionFactorTypeEnum;
using Displayed = E::DisplayedUnitTypeEnum;

// A length factor above this (millimetres) is inch-like: an inch is 25.4.
inline constexpr double InchDetectionThreshold = 25.0;
// A length factor above this is feet-like: a foot is 304.8.
inline constexpr double FeetDetectionThreshold = 304.0;
inline constexpr double MillimetresPerInch = 25.4;

// The text of the error every rule here reports for a kind number without a factor.
FORMLOOM_EXPORT QString UnknownKindText();

// The unit configuration of one box.
struct UnitConfig {
    bool factorOn = false;
    bool automaticConversion = true;
    Kind kind = Kind::DimensionFactorType_Undefined;
    E::UnitConversionTypeEnum conversion = E::UnitConversionTypeEnum::UCT_Undefined;
    E::Metrical_UnitTypeEnum metrical = E::Metrical_UnitTypeEnum::MUT_Undefined;
    E::Royal_UnitTypeEnum royal = E::Royal_UnitTypeEnum::RUT_Undefined;
    E::Royal_FractionTypeEnum fraction = E::Royal_FractionTypeEnum::RFT_Undefined;
    E::Angle_UnitTypeEnum angle = E::Angle_UnitTypeEnum::AUT_Undefined;
    E::Currency_UnitTypeEnum currency = E::Currency_UnitTypeEnum::CUT_Undefined;

    bool IsUserDefined() const;
};

// What the rules read of the host's current units.
struct HostUnits {
    double lengthFactor = 1.0;                   // the document's length unit in millimetres
    double angleFactor = 1.0;                    // the document's angle unit in radians
    int angleType = 1;                           // 1 degree, 2 radian, 3 gon
    double currencyFactor = 1.0;                 // the document's currency against the base
    int feetDecimal = 0;                         // non-zero while lengths are imperial
    double feetUnits = 304.8;                    // a foot in millimetres
    int inchFraction = 0;                        // the host's inch fraction denominator
    std::function<double(int)> currencyFactorOf; // by host currency number; 1.0 when unset
};

// Whether the box's unit settings are imperial.
bool DetectImperial(const UnitConfig& config, int hostFeetDecimal);

// The unit consistency check: the conversion with an undefined one made the default. `error` receives the
// text of a missing unit choice (empty when consistent).
FORMLOOM_EXPORT E::UnitConversionTypeEnum CheckConsistency(const UnitConfig& config, QString& error);

// The size of one unit of the box in the formatter's base unit: millimetres for lengths (squared for
// areas, cubed for volumes), radians per unit for angles. `error` receives the text for a kind or unit
// without a factor, and the result is then 1.0.
FORMLOOM_EXPORT double DimensionFactor(const UnitConfig& config, bool imperial, const HostUnits& host,
                                       QString& error);

// The displayed unit a box with the unit factor derives from its configuration; `current` when the rule
// leaves it. `keepTail` is set when the tail text is to stay as it is (an unknown host angle type).
FORMLOOM_EXPORT Displayed DeriveDisplayedUnit(const UnitConfig& config, bool imperial, const HostUnits& host,
                                              Displayed current, bool& keepTail, QString& error);

// Where the tail text of a displayed unit comes from.
struct TailTextSource {
    enum class From { Literal, HostText, CurrentCurrency, Currency, Unchanged, Unsupported };
    From from = From::Literal;
    QString text;   // Literal
    int number = 0; // the host text id, or the host currency number
};
FORMLOOM_EXPORT TailTextSource TailTextFor(Displayed unit);

// The host fraction precision number the formatter takes for the box (0 for none).
int FractionPrecisionNumber(const UnitConfig& config, bool imperial, int hostGlobalFraction,
                            int fromHostDenominator);

// The inch fraction denominator of the box: 1 to 256, the host's for RFT_Default, else 0 (also without
// the unit factor or an imperial format).
int FractionDenominator(const UnitConfig& config, bool imperial, int hostDenominator);

// The parser's input mode for a user-defined conversion: 0 default, 2 other kinds, 3 feet, 4 inches.
int InputModeForParser(const UnitConfig& config, bool imperial);

} // namespace KorvaneWpfControls::EditBoxUnitRules
