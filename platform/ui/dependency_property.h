#pragma once

#include "platform/export.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <span>

class QMetaObject;

namespace ui {

class DependencyObject;
struct PropertyChange;

// Options a property is declared with; they steer where its value comes from.
enum class PropertyOption : unsigned {
    None = 0,
    Attached = 1 << 0, // settable on any dependency object, declared by another class
    Inherits = 1 << 1, // an unset value is taken from the logical parent
    BindsTwoWayByDefault = 1 << 2,
    AffectsLayout = 1 << 3,            // a change asks the element's layout to run again
    ReadOnly = 1 << 4,                 // XAML and bindings may read it but not set it
    UpdatesSourceOnLostFocus = 1 << 5, // a two-way binding writes back when the keyboard focus leaves
};
constexpr PropertyOption operator|(PropertyOption a, PropertyOption b) {
    return PropertyOption(unsigned(a) | unsigned(b));
}
constexpr bool HasOption(PropertyOption set, PropertyOption o) {
    return (unsigned(set) & unsigned(o)) != 0;
}

using ChangedCallback = std::function<void(DependencyObject&, const PropertyChange&)>;
using CoerceCallback = std::function<QVariant(DependencyObject&, const QVariant&)>;

// One declared property: name, owner, value type, default and callbacks. Declared once as a static object;
// every object pays only for the values set on it. `Index()` is the key of the sparse value store, so a
// read never hashes a string.
class PLATFORM_EXPORT DependencyProperty {
public:
    DependencyProperty(const char* name, const QMetaObject* owner, QMetaType type, QVariant defaultValue,
                       PropertyOption options = PropertyOption::None, ChangedCallback changed = {},
                       CoerceCallback coerce = {});
    DependencyProperty(const DependencyProperty&) = delete;
    DependencyProperty& operator=(const DependencyProperty&) = delete;

    const QString& Name() const { return m_name; }
    const QMetaObject* Owner() const { return m_owner; }
    // The value type; QVariant's own type means "any object".
    QMetaType Type() const { return m_type; }
    bool AcceptsAnyType() const { return m_type == QMetaType::fromType<QVariant>(); }
    const QVariant& DefaultValue() const { return m_default; }
    PropertyOption Options() const { return m_options; }
    bool Is(PropertyOption o) const { return HasOption(m_options, o); }
    int Index() const { return m_index; }
    const ChangedCallback& Changed() const { return m_changed; }
    const CoerceCallback& Coerce() const { return m_coerce; }

    // Brings a value into the property's type (XAML text, a binding's source value). Returns false when
    // it cannot be converted; `value` is then unchanged.
    bool Convert(QVariant& value) const;

    // Looks a property up by name on a type and its base classes, as XAML and binding paths name them.
    static const DependencyProperty* Find(const QMetaObject* type, QStringView name);
    // All properties declared by exactly this owner, in declaration order.
    static std::vector<const DependencyProperty*> DeclaredBy(const QMetaObject* owner);
    static const DependencyProperty* FromIndex(int index);

private:
    QString m_name;
    const QMetaObject* m_owner;
    QMetaType m_type;
    QVariant m_default;
    PropertyOption m_options;
    ChangedCallback m_changed;
    CoerceCallback m_coerce;
    int m_index;
};

// What a change callback is told.
struct PropertyChange {
    const DependencyProperty& property;
    const QVariant& oldValue;
    const QVariant& newValue;
};

// A property with its value type in the signature, so that C++ reads and writes need no casts:
//   static const ui::Property<int> PrecisionProperty;
//   const ui::Property<int> KorvaneEditBox::PrecisionProperty{"Precision", 0,
//   &KorvaneEditBox::OnPrecisionChanged};
template <class T> class Property : public DependencyProperty {
public:
    using ValueType = T;

    // An own property of `Owner`; the callbacks are members of it, called with typed values.
    template <class Owner>
    Property(const char* name, T defaultValue, void (Owner::*changed)(const T& oldValue, const T& newValue),
             PropertyOption options = PropertyOption::None, T (Owner::*coerce)(const T& value) = nullptr)
        : DependencyProperty(name, &Owner::staticMetaObject, QMetaType::fromType<T>(),
                             QVariant::fromValue(std::move(defaultValue)), options, WrapChanged(changed),
                             WrapCoerce(coerce)) {}

    // An own property of `Owner` with a coercion but no change callback.
    template <class Owner>
    Property(const char* name, T defaultValue, std::nullptr_t, PropertyOption options,
             T (Owner::*coerce)(const T&))
        : DependencyProperty(name, &Owner::staticMetaObject, QMetaType::fromType<T>(),
                             QVariant::fromValue(std::move(defaultValue)), options, {}, WrapCoerce(coerce)) {}

    // A property declared by `owner` without typed member callbacks (attached properties, plain values).
    Property(const char* name, const QMetaObject* owner, T defaultValue,
             PropertyOption options = PropertyOption::None, ChangedCallback changed = {},
             CoerceCallback coerce = {})
        : DependencyProperty(name, owner, QMetaType::fromType<T>(),
                             QVariant::fromValue(std::move(defaultValue)), options, std::move(changed),
                             std::move(coerce)) {}

private:
    template <class Owner> static ChangedCallback WrapChanged(void (Owner::*changed)(const T&, const T&)) {
        if (!changed)
            return {};
        return [changed](DependencyObject& d, const PropertyChange& c) {
            if (auto* owner = dynamic_cast<Owner*>(&d))
                (owner->*changed)(c.oldValue.value<T>(), c.newValue.value<T>());
        };
    }
    template <class Owner> static CoerceCallback WrapCoerce(T (Owner::*coerce)(const T&)) {
        if (!coerce)
            return {};
        return [coerce](DependencyObject& d, const QVariant& v) {
            if (auto* owner = dynamic_cast<Owner*>(&d))
                return QVariant::fromValue((owner->*coerce)(v.value<T>()));
            return v;
        };
    }
};

} // namespace ui
