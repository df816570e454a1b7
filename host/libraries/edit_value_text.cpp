#include "include/tevkor/edit_value_text.h"

#include "include/tevkor/value_conversion.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <string>

bool GetEditValueFromString(const wchar_t* text, double* value, bool allowExpression, bool currentCulture) {
    if (!text || !value)
        return false;
    QString input = QString::fromWCharArray(text).trimmed();
    if (input.isEmpty())
        return false;
    if (currentCulture && QLocale().decimalPoint() == QLatin1Char(','))
        input.replace(QLatin1Char(','), QLatin1Char('.'));
    double result = 0.0;
    bool ok = false;
    result = QLocale::c().toDouble(input, &ok);
    if (!ok && allowExpression) {
        bool error = true;
        const std::wstring expression = input.toStdWString();
        result = CStringConvert::AlgebraicStringToDouble(expression.c_str(), 1.0, error);
        ok = !error;
    }
    if (!ok || !std::isfinite(result))
        return false;
    *value = result;
    return true;
}
