#include "include/tevkor/setting_values.h"
#include "include/tevkor/string_formatter.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <memory>

namespace {

// Scales are at most this large a denominator and no smaller than this.
constexpr double LargestDenominator = 1.0e7;
constexpr double SmallestDenominator = 1.0e-6;
// A scale text shows at most this many decimals of its denominator.
constexpr int DenominatorDecimals = 4;

// Drawing scales as "1:denominator". Reading takes "a:b" (the denominator b / a, blanks allowed) or a bare
// denominator, with either decimal mark.
class ColonScaleConverter : public ISettingValueConverter {
public:
    std::wstring ConvertToString(const ISettingValue& value, const CRUX_DocumentWrapper*) const override {
        const auto* setting = dynamic_cast<const CDoubleSetting*>(&value);
        if (!setting || !std::isfinite(setting->Get()) || setting->Get() <= 0)
            return {};
        // Written as the host writes its numbers, in the language's decimal mark, without trailing zeros.
        Korvane::Formatter::DimensionSettings number;
        number.SetDecimalPrecision(
            Korvane::Formatter::DecimalPlaces2DecimalPrecision(DenominatorDecimals, false));
        return L"1:" + Korvane::Formatter::StringFormatter::ToString(setting->Get(), number);
    }

    bool ConvertFromString(const std::wstring& text, ISettingValue& value,
                           const CRUX_DocumentWrapper*) const override {
        auto* setting = dynamic_cast<CDoubleSetting*>(&value);
        if (!setting)
            return false;
        const QString all = QString::fromStdWString(text).trimmed();
        const qsizetype colon = all.indexOf(QLatin1Char(':'));
        double numerator = 1.0;
        double denominator = 0.0;
        if (colon >= 0) {
            if (!Number(all.left(colon), numerator) || !Number(all.mid(colon + 1), denominator))
                return false;
        } else if (!Number(all, denominator)) {
            return false;
        }
        if (numerator <= 0)
            return false;
        const double result = denominator / numerator;
        if (!std::isfinite(result) || result < SmallestDenominator || result > LargestDenominator)
            return false;
        setting->Set(result);
        return true;
    }

private:
    static bool Number(QString text, double& out) {
        text = text.trimmed();
        // Blanks end the number: "1:100  Design drawing" reads as 1:100.
        if (const qsizetype blank = text.indexOf(QLatin1Char(' ')); blank > 0)
            text = text.left(blank);
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        out = QLocale::c().toDouble(text, &ok);
        return ok && std::isfinite(out);
    }
};

// Registered when the host library loads, beside the host's other converters.
const bool g_registered = [] {
    CConverterManager::GetInstance().RegisterConverter(DOUBLE_SCALE_WITH_COLON_DELIMITER,
                                                       std::make_shared<ColonScaleConverter>());
    return true;
}();

} // namespace
