#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's current units, angle unit, feet and fraction settings and currencies. The host keeps lengths
// in metres; what the user sees follows these settings.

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

// The settable state behind the functions below.
struct HostUnitSettings {
    double lengthUnit = 1.0; // current length unit per metre (1 m, 100 cm, 1000 mm)
    int angleUnit = AngleUnit::Degrees;
    int feetDecimal = 0;
    int currentCurrency = 0; // index into the currency table
};

TEVKOR_EXPORT HostUnitSettings GetHostUnitSettings();
TEVKOR_EXPORT void SetHostUnitSettings(const HostUnitSettings& settings);

// The current length unit per metre.
TEVKOR_EXPORT double GetAktuelleLaengeneinheit();
// The current angle unit (AngleUnit).
TEVKOR_EXPORT int GetAktuelleWinkeleinheit();
// With mode 0: multiplies `factor` by the current angle unit's full circle over `fullCircle`.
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
// The rate of a currency by index; 1.0 for an unknown one.
TEVKOR_EXPORT double rtstwg_C_(int currency);
// Writes the code of a currency by index into `buffer`, at most `length` characters and a NUL; an
// unknown currency leaves the buffer as it is.
TEVKOR_EXPORT void ctstwg_C_(int currency, wchar_t* buffer, int length);
