#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's current units, angle unit, feet and fraction settings and currencies. The formatter holds
// lengths in millimetres and angles in radians; what the user sees follows these settings.

// Angle units as GetAktuelleWinkeleinheit reports them.
namespace AngleUnit {
inline constexpr int Degrees = 1;
inline constexpr int Radians = 2;
inline constexpr int Gon = 3;
} // namespace AngleUnit

// Numbers of the integer settings read by cgieiwc_C_.
namespace HostSetting {
inline constexpr int InchFraction = 103;
inline constexpr int PreviewMode = 122;
} // namespace HostSetting

// Currency numbers of the host's currency table.
namespace CurrencyNumber {
inline constexpr int Euro = 1;
inline constexpr int TurkishLira = 16;
inline constexpr int BritishPound = 17;
inline constexpr int SwissFranc = 18;
inline constexpr int UsDollar = 19;
inline constexpr int UserDefined = 20;
} // namespace CurrencyNumber

// The settable state behind the functions below. SetHostLengthUnits keeps the first four length fields
// consistent; tests may set them one by one.
struct HostUnitSettings {
    double lengthUnit = 1.0; // the size of the current length unit in millimetres (1 mm, 10 cm, 1000 m)
    int angleUnit = AngleUnit::Degrees;
    int feetDecimal = 0; // non-zero while lengths are imperial
    int currentCurrency = CurrencyNumber::Euro;
    int lengthUnits = 0;    // the formatter's length unit (Korvane::Formatter::LengthUnits)
    int lengthDecimals = 2; // decimal places of lengths, areas and volumes
    int angleDecimals = 2;  // decimal places of angles
    int numberDecimals = 2; // decimal places of plain numbers and the other kinds
    int weightUnits = 0;    // Korvane::Formatter::WeightUnits
};

TEVKOR_EXPORT HostUnitSettings GetHostUnitSettings();
TEVKOR_EXPORT void SetHostUnitSettings(const HostUnitSettings& settings);
// Switches the document's length unit (Korvane::Formatter::LengthUnits) with its factor and imperial
// mode; false for a number that is no unit.
TEVKOR_EXPORT bool SetHostLengthUnits(int lengthUnits);
// Switches the document's angle unit (AngleUnit); false for a number that is no unit.
TEVKOR_EXPORT bool SetHostAngleUnit(int angleUnit);
// Sets the code and rate of the user-defined currency (CurrencyNumber::UserDefined).
TEVKOR_EXPORT void SetUserDefinedCurrency(const std::wstring& code, double rate);

// The size of the current length unit in millimetres.
TEVKOR_EXPORT double GetAktuelleLaengeneinheit();
// The current angle unit (AngleUnit).
TEVKOR_EXPORT int GetAktuelleWinkeleinheit();
// With mode 0: multiplies `factor` by `fullCircle` over the current angle unit's full circle. With 2π it
// gives the size of one current angle unit in radians, the formatter's base unit (π/180 for degrees).
TEVKOR_EXPORT void wkonst(int mode, double& factor, double fullCircle);
// The feet-decimal setting: non-zero when feet are shown with decimals.
TEVKOR_EXPORT int kgfeed();
// An integer setting by number (HostSetting); 0 for one never set.
TEVKOR_EXPORT int cgieiwc_C_(int setting);
// Sets an integer setting.
TEVKOR_EXPORT void SetHostIntSetting(int setting, int value);

// The rate of the current currency against the host's base currency.
TEVKOR_EXPORT double getAktuellWaehrungsKurs();
// The code of the current currency ("EUR").
TEVKOR_EXPORT std::wstring getAktuellWaehrungsCode();
// The rate of a currency by number (CurrencyNumber); 1.0 for an unknown one.
TEVKOR_EXPORT double rtstwg_C_(int currency);
// Writes the code of a currency by number into `buffer`, at most `length` characters and a NUL; an
// unknown currency leaves the buffer as it is.
TEVKOR_EXPORT void ctstwg_C_(int currency, wchar_t* buffer, int length);
