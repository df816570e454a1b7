/*
 * Adds the binding's parameter to its value or subtracts it, as the operation stored on the
 * converter object says. The object holds one operation, so bindings that share an instance share
 * it too.
 */
#include "services/converters/arithmetic_helper_converter.h"
#include "platform/runtime/exceptions.h"
#include "services/converters/converter_values.h"

namespace WpfGuiHelpers {

const ui::Property<int> ArithmeticHelperConverter::OperationProperty{
    "Operation", &ArithmeticHelperConverter::staticMetaObject, int(None)};

QVariant ArithmeticHelperConverter::Convert(const QVariant& value, QMetaType targetType,
                                            const QVariant& parameter, const QLocale& culture) const {
    (void)targetType, (void)culture;
    const double number = ConverterValues::ToDouble(value);
    // XAML writes the parameter as text, so "2.5" is read as 2.5.
    const double operand = ConverterValues::ToDouble(parameter);
    switch (GetValue(OperationProperty)) {
    case Add:
        return operand + number;
    case Subtract:
        return number - operand;
    // 8 with parameter 5 gives 3, while 5 with parameter 8 gives 0 instead of -3.
    case SubtractNoNegative: {
        const double difference = number - operand;
        return difference > 0 ? difference : 0.0; // NaN is not above 0 either
    }
    default:
        // Hands back the variant itself, not `number`, so its type and text survive.
        return value;
    }
}

QVariant ArithmeticHelperConverter::ConvertBack(const QVariant& value, QMetaType sourceType,
                                                const QVariant& parameter, const QLocale& culture) const {
    (void)value, (void)sourceType, (void)parameter, (void)culture;
    throw runtime::NotImplementedException();
}

} // namespace WpfGuiHelpers
