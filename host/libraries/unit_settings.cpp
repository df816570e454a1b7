#include "include/tevkor/unit_settings.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <map>
#include <mutex>

namespace {

struct Currency {
    const wchar_t* code;
    double rate; // units of this currency per unit of the base currency
};

constexpr std::array<Currency, 4> Currencies{{{L"EUR", 1.0}, {L"CHF", 0.95}, {L"USD", 1.08}, {L"GBP", 0.86}}};
constexpr double FullCircleDegrees = 360.0;
constexpr double FullCircleGon = 400.0;
constexpr double FullCircleRadians = 2.0 * 3.14159265358979323846;

struct State {
    std::mutex lock;
    HostUnitSettings units;
    std::map<int, int> settings{{HostSetting::InchFraction, 0}};
};

State& Shared() {
    static State state;
    return state;
}

const Currency* FindCurrency(int index) {
    return index >= 0 && index < static_cast<int>(Currencies.size()) ? &Currencies[index] : nullptr;
}

} // namespace

HostUnitSettings GetHostUnitSettings() {
    std::lock_guard lock(Shared().lock);
    return Shared().units;
}

void SetHostUnitSettings(const HostUnitSettings& settings) {
    std::lock_guard lock(Shared().lock);
    Shared().units = settings;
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
        factor *= FullCircleRadians / fullCircle;
        break;
    case AngleUnit::Gon:
        factor *= FullCircleGon / fullCircle;
        break;
    default:
        factor *= FullCircleDegrees / fullCircle;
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
    const Currency* currency = FindCurrency(GetHostUnitSettings().currentCurrency);
    return currency ? currency->code : L"";
}

double rtstwg_C_(int currency) {
    const Currency* found = FindCurrency(currency);
    return found ? found->rate : 1.0;
}

void ctstwg_C_(int currency, wchar_t* buffer, int length) {
    const Currency* found = FindCurrency(currency);
    if (!found || !buffer || length <= 0)
        return;
    const std::size_t n = std::min<std::size_t>(std::wcslen(found->code), static_cast<std::size_t>(length));
    std::wmemcpy(buffer, found->code, n);
    buffer[n] = L'\0';
}
