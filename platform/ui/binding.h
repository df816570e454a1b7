#pragma once

#include "platform/export.h"
#include "platform/ui/dependency_object.h"

#include <QLocale>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QMetaObject;

namespace ui {

enum class BindingMode { Default, OneWay, TwoWay, OneTime, OneWayToSource };
enum class UpdateSourceTrigger { Default, PropertyChanged, LostFocus, Explicit };
enum class RelativeSourceMode { None, Self, TemplatedParent, FindAncestor };

// Turns a source value into a target value and back (XAML's IValueConverter).
class PLATFORM_EXPORT IValueConverter {
public:
    virtual ~IValueConverter() = default;
    virtual QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                             const QLocale& culture) const = 0;
    // An invalid result means "do nothing" (the source keeps its value).
    virtual QVariant ConvertBack(const QVariant& value, QMetaType sourceType, const QVariant& parameter,
                                 const QLocale& culture) const {
        (void)value, (void)sourceType, (void)parameter, (void)culture;
        return {};
    }
};

// Combines several source values into one target value.
class PLATFORM_EXPORT IMultiValueConverter {
public:
    virtual ~IMultiValueConverter() = default;
    virtual QVariant Convert(const QVariantList& values, QMetaType targetType, const QVariant& parameter,
                             const QLocale& culture) const = 0;
    // Empty means "do nothing".
    virtual QVariantList ConvertBack(const QVariant& value, const std::vector<QMetaType>& sourceTypes,
                                     const QVariant& parameter, const QLocale& culture) const {
        (void)value, (void)sourceTypes, (void)parameter, (void)culture;
        return {};
    }
};

struct RelativeSource {
    RelativeSourceMode mode = RelativeSourceMode::None;
    const QMetaObject* ancestorType = nullptr; // FindAncestor: the type to look for
    int ancestorLevel = 1;
};

// What every binding shares. A binding is a description; setting it on a property makes an expression.
class PLATFORM_EXPORT BindingBase {
public:
    virtual ~BindingBase() = default;
    BindingMode mode = BindingMode::Default;
    UpdateSourceTrigger updateSourceTrigger = UpdateSourceTrigger::Default;
    QVariant fallbackValue;   // used when the path cannot be resolved
    QVariant targetNullValue; // used when the source value is null
    QString stringFormat;     // "{0:F2}"-style or plain "{0} mm" format applied to the target value

    virtual std::unique_ptr<PropertyExpression> CreateExpression() const = 0;
};

// One source path: `path` is a dotted chain of dependency properties or Qt properties ("Wall.Height"),
// read from `source`, the element named `elementName`, a relative source, or else the data context.
class PLATFORM_EXPORT Binding : public BindingBase {
public:
    Binding() = default;
    explicit Binding(QString p) : path(std::move(p)) {}
    QString path;
    QVariant source;
    QString elementName;
    RelativeSource relativeSource;
    std::shared_ptr<const IValueConverter> converter;
    QVariant converterParameter;

    std::unique_ptr<PropertyExpression> CreateExpression() const override;
};

// Several bindings combined through a multi-value converter (or, without one, a string format).
class PLATFORM_EXPORT MultiBinding : public BindingBase {
public:
    std::vector<std::shared_ptr<const Binding>> bindings;
    std::shared_ptr<const IMultiValueConverter> converter;
    QVariant converterParameter;

    std::unique_ptr<PropertyExpression> CreateExpression() const override;
};

// The live form of a binding on one property.
class PLATFORM_EXPORT BindingExpressionBase : public PropertyExpression {
public:
    // Reads the source again and writes the target.
    virtual void UpdateTarget() = 0;
    // Writes the target's current value to the source (two-way and one-way-to-source).
    virtual void UpdateSource() = 0;
    virtual const BindingBase& ParentBinding() const = 0;
};

namespace BindingOperations {
// Sets `binding` on the property, replacing a local value or an older binding.
PLATFORM_EXPORT BindingExpressionBase* SetBinding(DependencyObject& target,
                                                  const DependencyProperty& property,
                                                  const std::shared_ptr<const BindingBase>& binding);
PLATFORM_EXPORT BindingExpressionBase* GetBindingExpression(const DependencyObject& target,
                                                            const DependencyProperty& property);
} // namespace BindingOperations

} // namespace ui

Q_DECLARE_METATYPE(std::shared_ptr<const ui::IValueConverter>)
Q_DECLARE_METATYPE(std::shared_ptr<const ui::IMultiValueConverter>)
Q_DECLARE_METATYPE(std::shared_ptr<const ui::BindingBase>)
Q_DECLARE_METATYPE(std::shared_ptr<QObject>)
