#include "include/tevkor/unit_settings.h"

#include "include/tevkor/string_formatter.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <map>
#include <mutex>
#include <optional>

namespace {

struct Currency {
    int number;
    std::wstring code;
    double rate; // units of this currency per unit of the base currency
};

// The host's currency table; the user-defined entry is settable.
const std::array<Currency, 6> BuiltInCurrencies{{{CurrencyNumber::Euro, L"EUR", 1.0},
                                                 {CurrencyNumber::TurkishLira, L"TRY", 35.0},
                                                 {CurrencyNumber::BritishPound, L"GBP", 0.86},
                                                 {CurrencyNumber::SwissFranc, L"CHF", 0.95},
                                                 {CurrencyNumber::UsDollar, L"USD", 1.08},
                                                 {CurrencyNumber::UserDefined, L"XXX", 1.0}}};
constexpr double FullCircleDegrees = 360.0;
constexpr double FullCircleGon = 400.0;
constexpr double FullCircleRadians = 2.0 * 3.14159265358979323846;

struct State {
    std::mutex lock;
    HostUnitSettings units;
    std::map<int, int> settings{{HostSetting::InchFraction, 0}};
    std::array<Currency, 6> currencies = BuiltInCurrencies;
};

State& Shared() {
    static State state;
    return state;
}

// A copy of the currency of a number; nothing for an unknown number.
std::optional<Currency> FindCurrency(int number) {
    std::lock_guard lock(Shared().lock);
    for (const Currency& currency : Shared().currencies)
        if (currency.number == number)
            return currency;
    return std::nullopt;
}

constexpr int DefaultImperialFraction = 16;

} // namespace

HostUnitSettings GetHostUnitSettings() {
    std::lock_guard lock(Shared().lock);
    return Shared().units;
}

void SetHostUnitSettings(const HostUnitSettings& settings) {
    std::lock_guard lock(Shared().lock);
    Shared().units = settings;
}

bool SetHostLengthUnits(int lengthUnits) {
    using namespace Korvane::Formatter;
    if (lengthUnits < LU_Millimeter || lengthUnits > LU_FeetInchExact)
        return false;
    std::lock_guard lock(Shared().lock);
    HostUnitSettings& units = Shared().units;
    units.lengthUnits = lengthUnits;
    units.lengthUnit = LengthUnitInMillimeters(lengthUnits);
    units.feetDecimal = IsImperialUnit(lengthUnits) ? 1 : 0;
    // Imperial lengths show fractions of an inch unless the host was given its own.
    int& fraction = Shared().settings[HostSetting::InchFraction];
    if (units.feetDecimal != 0 && fraction < 2)
        fraction = DefaultImperialFraction;
    return true;
}

bool SetHostAngleUnit(int angleUnit) {
    if (angleUnit != AngleUnit::Degrees && angleUnit != AngleUnit::Radians && angleUnit != AngleUnit::Gon)
        return false;
    std::lock_guard lock(Shared().lock);
    Shared().units.angleUnit = angleUnit;
    return true;
}

void SetUserDefinedCurrency(const std::wstring& code, double rate) {
    std::lock_guard lock(Shared().lock);
    for (Currency& currency : Shared().currencies) {
        if (currency.number == CurrencyNumber::UserDefined) {
            currency.code = code;
            currency.rate = std::isfinite(rate) && rate > 0.0 ? rate : 1.0;
        }
    }
}

double GetAktuelleLaengeneinheit() {
    return GetHostUnitSettings().lengthUnit;
}

int GetAktuelleWinkeleinheit() {
    return GetHostUnitSettings().angleUnit;
}

void wkonst(int mode, double& factor, double fullCircle) {
    if (mode != 0 || !std::isfinite(fullCircle) || fullCircle == 0.0)
        return;
    switch (GetAktuelleWinkeleinheit()) {
    case AngleUnit::Radians:
        factor *= fullCircle / FullCircleRadians;
        break;
    case AngleUnit::Gon:
        factor *= fullCircle / FullCircleGon;
        break;
    default:
        factor *= fullCircle / FullCircleDegrees;
        break;
    }
}

int kgfeed() {
    return GetHostUnitSettings().feetDecimal;
}

int cgieiwc_C_(int setting) {
    std::lock_guard lock(Shared().lock);
    const auto it = Shared().settings.find(setting);
    return it == Shared().settings.end() ? 0 : it->second;
}

void SetHostIntSetting(int setting, int value) {
    std::lock_guard lock(Shared().lock);
    Shared().settings[setting] = value;
}

double getAktuellWaehrungsKurs() {
    return rtstwg_C_(GetHostUnitSettings().currentCurrency);
}

std::wstring getAktuellWaehrungsCode() {
    const std::optional<Currency> currency = FindCurrency(GetHostUnitSettings().currentCurrency);
    return currency ? currency->code : L"";
}

double rtstwg_C_(int currency) {
    const std::optional<Currency> found = FindCurrency(currency);
    return found ? found->rate : 1.0;
}

void ctstwg_C_(int currency, wchar_t* buffer, int length) {
    const std::optional<Currency> found = FindCurrency(currency);
    if (!found || !buffer || length <= 0)
        return;
    const std::size_t n = std::min<std::size_t>(found->code.size(), static_cast<std::size_t>(length));
    std::wmemcpy(buffer, found->code.c_str(), n);
    buffer[n] = L'\0';
}
