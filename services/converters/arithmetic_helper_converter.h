#pragma once

#include "include/formloom/formloom_export.h"
#include "platform/ui/binding.h"
#include "platform/ui/dependency_object.h"

#include <QObject>

namespace WpfGuiHelpers {

// Combines a double with the parameter read as double (0 when it does not parse).
class FORMLOOM_EXPORT ArithmeticHelperConverter : public QObject,
                                                  public ui::DependencyObject,
                                                  public ui::IValueConverter {
    Q_OBJECT
public:
    // 0 (unset) means no operation: the value passes unchanged.
    enum OperationType { None = 0, Add = 1, Subtract = 2, SubtractNoNegative = 3 };
    Q_ENUM(OperationType)

    static const ui::Property<int> OperationProperty;

    Q_INVOKABLE ArithmeticHelperConverter() : ui::DependencyObject(this) {}
    // Add: parameter + value; Subtract: value - parameter; SubtractNoNegative: the same, but 0 when not above
    // 0.
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QLocale& culture) const override;
    // Throws runtime::NotImplementedException.
    QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                         const QLocale& culture) const override;
};

} // namespace WpfGuiHelpers
