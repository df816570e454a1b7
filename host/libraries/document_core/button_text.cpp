#include "include/tevkor/button_text.h"
#include "include/tevkor/attributes.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>

namespace {
constexpr std::uint16_t CentreAlignment = 3;
constexpr std::int32_t NoDimension = -1;
constexpr int DefaultRealDecimals = 3;
// Two values closer than this, relative to their size, count as equal.
constexpr double RelativeTolerance = 1e-12;
} // namespace

void initButtonText(BUTTONTEXT* record) {
    if (!record)
        return;
    std::memset(record, 0, sizeof *record);
    record->alignment = CentreAlignment;
    record->displayedDimensionType = NoDimension;
}

bool getFormatKenner(const wchar_t* format, wchar_t& kind, int& length, int& precision) {
    if (!format || !*format)
        return false;
    const wchar_t letter = format[0];
    if (!((letter >= L'A' && letter <= L'Z')))
        return false;
    int len = -1;
    int dec = -1;
    const wchar_t* p = format + 1;
    auto digits = [&p](int& out) {
        if (*p < L'0' || *p > L'9')
            return false;
        out = 0;
        while (*p >= L'0' && *p <= L'9' && out < 100000)
            out = out * 10 + (*p++ - L'0');
        return true;
    };
    if (*p && !digits(len))
        return false;
    if (*p == L'.') {
        ++p;
        if (!digits(dec))
            return false;
    }
    if (*p)
        return false;
    kind = letter;
    length = len;
    precision = dec;
    return true;
}

bool isLessOrEqual(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return false;
    if (a <= b)
        return true;
    return a - b <= RelativeTolerance * std::max(std::fabs(a), std::fabs(b));
}

int setTevFormat(wchar_t* format, int attributeNumber, int capacity) {
    wchar_t kind = 0;
    int length = -1;
    int precision = -1;
    if (!format || capacity <= 0 || !getFormatKenner(format, kind, length, precision))
        return 0;
    if (kind != L'G' || precision > 0)
        return precision < 0 ? 0 : precision;
    const AttributeDefinition* definition = FindAttributeDefinition(attributeNumber);
    const int decimals =
        definition && definition->type == AttribType::Real ? definition->decimals : DefaultRealDecimals;
    const std::wstring adapted =
        L"G" + (length >= 0 ? std::to_wstring(length) : std::wstring()) + L"." + std::to_wstring(decimals);
    if (adapted.size() >= static_cast<std::size_t>(capacity))
        return 0;
    std::wmemcpy(format, adapted.c_str(), adapted.size() + 1);
    return decimals;
}
