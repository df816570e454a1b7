#include "legacy/forwarders/string_convert_forwarder.h"

#include "engine/startup/korvane_process_state.h"
#include "include/tevkor/value_conversion.h"

#include <array>
#include <cmath>

namespace NativeCallForwarders {

namespace {

constexpr double FirstDateValue = 1000000.0;
constexpr double LastDateValue = 30000000.0;
constexpr int DateBufferSize = 256;
constexpr int ThreadLocale = 0;
constexpr int PaperDecimals = 1;

bool Running() {
    return KorvaneProcessState::IsKorvaneRunning();
}

std::wstring Wide(const QString& text) {
    return text.toStdWString();
}

QString FromWide(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// Texts exported with localisation markup that were never resolved are not values.
bool HoldsUnresolvedMarker(const QString& text) {
    return text.contains(QLatin1String("USEXAMLELEMENTSYNTAX"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("LOCALIZE ID"), Qt::CaseInsensitive);
}

} // namespace

double StringConvertForwarder::StringToDouble(const QString& text, bool raw) {
    if (!Running())
        return 1.0;
    return CStringConvert::StringToDouble(Wide(text).c_str(), raw ? 1.0 : GetDimensionFactor());
}

double StringConvertForwarder::AlgebraicStringToDouble(const QString& text, bool raw, bool& error) {
    if (!Running())
        return 1.0;
    return CStringConvert::AlgebraicStringToDouble(Wide(text).c_str(), raw ? 1.0 : GetDimensionFactor(),
                                                   error);
}

int StringConvertForwarder::StringToInt(const QString& text) {
    return Running() ? CStringConvert::StringToInt(Wide(text).c_str()) : 1;
}

int StringConvertForwarder::AlgebraicStringToInt(const QString& text, bool& error) {
    return Running() ? CStringConvert::AlgebraicStringToInt(Wide(text).c_str(), error) : 1;
}

QString StringConvertForwarder::StringFormat(const QString& format, double value, bool raw) {
    if (!Running())
        return QString();
    const double factor = raw ? 1.0 : GetDimensionFactor();
    const int fraction = raw ? 1 : GetZollFraction();
    return FromWide(CStringFormat::Format(Wide(format).c_str(), value, factor, fraction));
}

QString StringConvertForwarder::StringFormat(const QString& format, int value) {
    return Running() ? FromWide(CStringFormat::Format(Wide(format).c_str(), value)) : QString();
}

double StringConvertForwarder::GetDimensionFactor() {
    return Running() ? CInputUnitSettings::GetCurrentDimensionUnit() : 1.0;
}

int StringConvertForwarder::GetZollFraction() {
    return Running() ? CInputUnitSettings::GetCurrentZollFraction() : 1;
}

QString StringConvertForwarder::GetStringFromObject(bool factorOn, int precision, int outputFormat,
                                                    int inputMode, int fraction, double value) {
    if (!Running())
        return QString();
    const std::wstring text = CGeneralConverter::GetStringFromEditValue(
        factorOn, precision, eOutputFormat(outputFormat), eInputMode(inputMode), fraction, value);
    return text.empty() ? QString() : FromWide(text);
}

QVariant StringConvertForwarder::GetObjectFromString(bool factorOn, int precision, int inputMode,
                                                     int fraction, const QString& text) {
    if (!Running() || HoldsUnresolvedMarker(text))
        return QVariant();
    QString plain = text;
    while (plain.startsWith(QLatin1Char('{')))
        plain.remove(0, 1);
    while (plain.endsWith(QLatin1Char('}')))
        plain.chop(1);
    double value = 0;
    if (!CGeneralConverter::GetEditValueFromString(factorOn, precision, eInputMode(inputMode), fraction,
                                                   Wide(plain).c_str(), value))
        return QVariant();
    return QVariant(value);
}

QVariant StringConvertForwarder::GetObjectFromString_MmOrInch(const QString& text) {
    double value = 0;
    if (!CGeneralConverter::GetEditValueFromString(false, PaperDecimals, eInputMode::Metric, 1,
                                                   Wide(text).c_str(), value))
        return QVariant();
    return QVariant(value);
}

QString StringConvertForwarder::GetStringFromDouble_MmOrInch(double value) {
    return FromWide(CGeneralConverter::GetStringFromEditValue(false, PaperDecimals, eOutputFormat::Decimal,
                                                              eInputMode::Metric, 1, value));
}

QString StringConvertForwarder::GetStringFromDouble_PaperSizeMmOrInch(double width, double height) {
    return GetStringFromDouble_MmOrInch(width) + QStringLiteral(" x ") + GetStringFromDouble_MmOrInch(height);
}

double StringConvertForwarder::RoundValue(double value, int precision, int inputMode) {
    return Running() ? CGeneralConverter::RoundValue(value, precision, eInputMode(inputMode)) : value;
}

QString StringConvertForwarder::GetDateStrgFromObject(const QVariant& value, int) {
    if (!Running())
        return QString::fromLatin1("");
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number) || number <= FirstDateValue || number >= LastDateValue)
        return QString::fromLatin1("");
    std::array<wchar_t, DateBufferSize> buffer{};
    if (DATE_get_DateFromValue(int(number), ThreadLocale, buffer.data(), DateBufferSize, false) <= 0)
        return QString::fromLatin1("");
    return QString::fromWCharArray(buffer.data());
}

QVariant StringConvertForwarder::GetObjectFromDateStrg(const QString& text) {
    if (!Running() || text.isEmpty())
        return QVariant(0);
    int day = 0;
    int month = 0;
    int year = 0;
    if (analyseDateInDateStrg(Wide(text).c_str(), day, month, year) > 0)
        return QVariant(-1);
    return QVariant(getDateValue(day, month, year));
}

int StringConvertForwarder::GetSystemDateValue() {
    if (!Running())
        return 0;
    int day = 0;
    int month = 0;
    int year = 0;
    zeit(day, month, year);
    return getDateValue(day, month, year);
}

} // namespace NativeCallForwarders
