#pragma once

#include "include/formloom/formloom_export.h"

#include <QVariant>

namespace WpfGuiHelpers {

// How the converters read the values and parameters bindings hand them: exact types, plus the texts
// XAML writes for parameters. Anything unreadable gives the neutral value.
namespace ConverterValues {

// A double from a number or a number text (invariant form); 0 otherwise.
double ToDouble(const QVariant& value);
// A bool; false for null and for what is no bool.
bool ToBool(const QVariant& value);
// An integer from an int or an integer text; `fallback` when the parameter is null or unreadable.
int ToCount(const QVariant& parameter, int fallback);

} // namespace ConverterValues
} // namespace WpfGuiHelpers
