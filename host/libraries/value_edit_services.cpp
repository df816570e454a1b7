/*
 * Reads and writes lengths in the host's current unit while callers keep millimetres. One table
 * row gives the factor, decimals and suffix for both directions, and both use a decimal point
 * whatever the user's language.
 */
#include "include/tevkor/value_edit_services.h"
#include "include/tevkor/resource_store.h"

#include <fmt/format.h>
#include <fmt/xchar.h>

#include <QLocale>
#include <QString>

#include <array>
#include <cmath>
#include <cwchar>

namespace {

struct UnitInfo {
    double millimetresPerUnit;
    int decimals;
    const wchar_t* suffix;
};

// By KorvaneLengthUnit.
constexpr std::array<UnitInfo, 5> Units{{
    {1.0, 1, L"mm"},
    {10.0, 2, L"cm"},
    {1000.0, 3, L"m"},
    {25.4, 2, L"in"},
    {304.8, 3, L"ft"},
}};

const UnitInfo& Current() {
    // The enum value is the index, without a check, so the rows must keep the order of
    // KorvaneLengthUnit and a new unit needs its own row.
    return Units[size_t(GetCurrentLengthUnit())];
}

} // namespace

TevValueEditServices& TevValueEditServices::Instance() {
    static TevValueEditServices services;
    return services;
}

TevValueEditServices::~TevValueEditServices() = default;

bool TevValueEditServices::TextToMillimetres(const std::wstring& text, double& millimetres) const {
    const UnitInfo& unit = Current();
    QString number = QString::fromStdWString(text).trimmed();
    // The suffix is optional. With metres current, "2.5 m" gives 2500, but "25 mm" loses only its
    // last letter and is then refused as a number.
    if (number.endsWith(QString::fromWCharArray(unit.suffix)))
        number.chop(qsizetype(std::wcslen(unit.suffix)));
    bool ok = false;
    const double value = QLocale::c().toDouble(number.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return false;
    millimetres = value * unit.millimetresPerUnit;
    return true;
}

std::wstring TevValueEditServices::MillimetresToText(double millimetres, int withUnit) const {
    if (!std::isfinite(millimetres))
        return {};
    const UnitInfo& unit = Current();
    std::wstring text = fmt::format(L"{:.{}f}", millimetres / unit.millimetresPerUnit, unit.decimals);
    // Only the value 1 adds the unit: 1234 millimetres in centimetres give "123.40 cm".
    if (withUnit == 1)
        text += L' ' + std::wstring(unit.suffix);
    return text;
}
