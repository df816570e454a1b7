#pragma once

#include "platform/export.h"
#include "platform/ui/dependency_property.h"

#include <QVariant>

#include <memory>
#include <type_traits>
#include <vector>

class QObject;

namespace ui {

class DependencyObject;

// Where an effective value came from, highest precedence first.
enum class ValueSource : unsigned char {
    Local,     // SetValue, XAML attribute, or a binding's target value
    Trigger,   // a style or template trigger that is active
    Style,     // a setter of the element's style
    Template,  // a value set while instantiating the element's template
    Inherited, // taken from the logical parent
    Default,
};

// A live connection that supplies one property's value: a binding expression. The store owns it; it is
// told when the target's value changes so that a two-way expression can write back.
class PLATFORM_EXPORT PropertyExpression {
public:
    virtual ~PropertyExpression() = default;
    // Called once the expression is stored for `property` of `target`.
    virtual void Attach(DependencyObject& target, const DependencyProperty& property) = 0;
    // Called before the store drops the expression.
    virtual void Detach() = 0;
    // The target's effective value changed by another way than this expression (user input,
    // SetCurrentValue). Two-way expressions write it to their source.
    virtual void OnTargetValueChanged(const QVariant& value) { (void)value; }
};

// Token of a change listener; zero means none.
using ListenerId = quint64;

// The sparse value store behind every element and framework object. It keeps, for each property set on
// the object, the local value, the style and trigger layers and an optional expression; everything else
// reads the declared default. A read is a binary search over the set properties: no hashing, no
// allocation.
//
// Implementations are QObjects (widgets for elements); `Self()` returns that object, whose meta-object is
// the type that property names are looked up on.
class PLATFORM_EXPORT DependencyObject {
public:
    explicit DependencyObject(QObject* self);
    virtual ~DependencyObject();
    DependencyObject(const DependencyObject&) = delete;
    DependencyObject& operator=(const DependencyObject&) = delete;

    QObject* Self() const { return m_self; }
    const QMetaObject* Type() const;

    // Effective value: local, trigger, style, template, inherited, default; coerced.
    const QVariant& GetValue(const DependencyProperty& property) const;
    template <class T> T GetValue(const Property<T>& property) const {
        return GetValue(static_cast<const DependencyProperty&>(property)).template value<T>();
    }

    // Sets the local value and removes an expression that supplied it. An invalid QVariant sets an explicit
    // null (QVariant holding nullptr), which reads as T() through the typed accessors. Throws
    // runtime::ArgumentException when the value cannot be brought into the property's type or the property is
    // read-only.
    void SetValue(const DependencyProperty& property, QVariant value);
    template <class T, class V>
    requires(!std::is_same_v<std::decay_t<V>, QVariant>) void SetValue(const Property<T>& property,
                                                                       V&& value) {
        SetValue(static_cast<const DependencyProperty&>(property),
                 QVariant::fromValue(T(std::forward<V>(value))));
    }
    // Sets a value without replacing the expression that supplies it (a control writing back into its own
    // bound property): a two-way binding carries the value to its source and stays in force.
    void SetCurrentValue(const DependencyProperty& property, QVariant value);
    template <class T, class V>
    requires(!std::is_same_v<std::decay_t<V>, QVariant>) void SetCurrentValue(const Property<T>& property,
                                                                              V&& value) {
        SetCurrentValue(static_cast<const DependencyProperty&>(property),
                        QVariant::fromValue(T(std::forward<V>(value))));
    }
    // For read-only properties: the owner's own write path.
    void SetReadOnlyValue(const DependencyProperty& property, QVariant value);
    // Removes the local value and its expression; the next layer shows through.
    void ClearValue(const DependencyProperty& property);

    // The layered writes used by styles, triggers and templates. A null variant clears the layer.
    void SetLayerValue(const DependencyProperty& property, ValueSource layer, QVariant value);

    bool HasLocalValue(const DependencyProperty& property) const;
    ValueSource GetValueSource(const DependencyProperty& property) const;
    // Properties with a local value, in declaration order (the XAML writer writes these).
    std::vector<const DependencyProperty*> LocalProperties() const;

    // Stores an expression for the property and lets it set the first value; replaces an older one.
    void SetExpression(const DependencyProperty& property, std::unique_ptr<PropertyExpression> expression);
    PropertyExpression* GetExpression(const DependencyProperty& property) const;
    // Stores a target value computed by the property's expression: the local layer, expression kept.
    void SetExpressionValue(const DependencyProperty& property, QVariant value);

    // Calls `listener` after every change of the effective value. Returns a token for RemoveListener.
    ListenerId AddListener(const DependencyProperty& property, std::function<void()> listener);
    void RemoveListener(ListenerId id);

    // Re-evaluates an inheriting property after the logical parent changed.
    void InvalidateInherited(const DependencyProperty& property);

    // A token that expires when this object starts to go: observers that cannot hold a QPointer to the
    // object's QObject part (which outlives this part) hold this.
    std::weak_ptr<const void> LifeToken() const;

protected:
    // Detaches every expression and expires the life token. Derived destructors call it first, while the
    // parts an expression may reach are still whole; the base destructor calls it again.
    void DetachExpressions();

    // The logical parent that inheriting properties read, and the children told of an inherited change.
    virtual DependencyObject* InheritanceParent() const { return nullptr; }
    virtual void ForEachInheritanceChild(const std::function<void(DependencyObject&)>& visit) const {
        (void)visit;
    }
    // Called after every change of an effective value, after the declared callback.
    virtual void OnPropertyChanged(const PropertyChange& change) { (void)change; }

private:
    struct Entry;
    struct Listeners;
    Entry* Find(const DependencyProperty& property) const;
    Entry& FindOrAdd(const DependencyProperty& property);
    const QVariant& InheritedOrDefault(const DependencyProperty& property) const;
    QVariant ComputeEffective(const DependencyProperty& property, const Entry* entry) const;
    void Refresh(const DependencyProperty& property, Entry* entry);
    void Notify(const DependencyProperty& property, const QVariant& oldValue, const QVariant& newValue);
    QVariant Checked(const DependencyProperty& property, QVariant value) const;

    QObject* m_self;
    std::vector<std::unique_ptr<Entry>> m_entries; // sorted by property index
    std::unique_ptr<Listeners> m_listeners;
    mutable std::shared_ptr<const int> m_life; // made on first request
};

} // namespace ui
