/*
 * Stores property values in layers and works out which one counts. The setters write one layer of
 * a property's entry and then call Refresh, which recomputes the effective value and, if it
 * changed, calls Notify. Notify runs the callbacks and listeners and passes inherited properties
 * down to the children. Reading goes the other way: own effective value, then the nearest
 * ancestor's, then the default. Callbacks can set properties again, so code that runs after them
 * looks its entry up afresh.
 */
#include "platform/ui/dependency_object.h"

#include "platform/runtime/exceptions.h"

#include <QObject>

#include <algorithm>
#include <array>

namespace ui {

namespace {

constexpr size_t LayerCount = 4; // Local, Trigger, Style, Template

// The source's number is its index in the layers. A lower number wins, since ComputeEffective
// takes the first layer that is set.
constexpr size_t Slot(ValueSource source) {
    return size_t(source);
}

} // namespace

// The state of one property on one object. Layers keep the values before coercion, so coercion can
// run again on the original; only the effective value is coerced.
struct DependencyObject::Entry {
    const DependencyProperty* property = nullptr;
    std::array<QVariant, LayerCount> layers; // invalid = layer not set
    QVariant effective;                      // valid once any layer is set
    bool isCurrent = false;                  // the local value was set by SetCurrentValue
    std::unique_ptr<PropertyExpression> expression;

    bool HasAnyLayer() const {
        return std::any_of(layers.begin(), layers.end(), [](const QVariant& v) { return v.isValid(); });
    }
};

struct DependencyObject::Listeners {
    struct Item {
        ListenerId id;
        int propertyIndex;
        std::function<void()> call;
    };
    std::vector<Item> items;
    // Ids count up and are not reused after a removal, so an old id cannot hit a newer listener.
    ListenerId next = 1;
};

DependencyObject::DependencyObject(QObject* self) : m_self(self) {}

DependencyObject::~DependencyObject() {
    DetachExpressions();
}

void DependencyObject::DetachExpressions() {
    // Goes first, so that anyone holding the weak token sees it expired while the expressions
    // detach.
    m_life.reset();
    for (auto& entry : m_entries) {
        // Moved out of the entry before Detach, so a call back into this object no longer finds
        // the expression.
        if (auto expression = std::move(entry->expression))
            expression->Detach();
    }
}

// Made on first request. The object keeps the one strong reference and its value means nothing;
// callers just test whether it has expired.
std::weak_ptr<const void> DependencyObject::LifeToken() const {
    if (!m_life)
        m_life = std::make_shared<const int>(0);
    return m_life;
}

const QMetaObject* DependencyObject::Type() const {
    return m_self ? m_self->metaObject() : nullptr;
}

// Binary search, which relies on the entries staying sorted by property index.
DependencyObject::Entry* DependencyObject::Find(const DependencyProperty& property) const {
    const int index = property.Index();
    auto it =
        std::lower_bound(m_entries.begin(), m_entries.end(), index,
                         [](const std::unique_ptr<Entry>& e, int i) { return e->property->Index() < i; });
    if (it == m_entries.end() || (*it)->property != &property)
        return nullptr;
    return it->get();
}

DependencyObject::Entry& DependencyObject::FindOrAdd(const DependencyProperty& property) {
    const int index = property.Index();
    auto it =
        std::lower_bound(m_entries.begin(), m_entries.end(), index,
                         [](const std::unique_ptr<Entry>& e, int i) { return e->property->Index() < i; });
    if (it != m_entries.end() && (*it)->property == &property)
        return **it;
    auto entry = std::make_unique<Entry>();
    entry->property = &property;
    // Inserting at the found place keeps the order. Entries sit behind pointers, so a reference to
    // one stays valid when others are inserted and the vector moves.
    return **m_entries.insert(it, std::move(entry));
}

// The reference points into stored state, so copy the value before anything that may change the
// property.
const QVariant& DependencyObject::GetValue(const DependencyProperty& property) const {
    if (const Entry* entry = Find(property); entry && entry->effective.isValid())
        return entry->effective;
    return InheritedOrDefault(property);
}

const QVariant& DependencyObject::InheritedOrDefault(const DependencyProperty& property) const {
    if (property.Is(PropertyOption::Inherits)) {
        // The nearest ancestor with a value wins, and its value is taken after its own coercion.
        for (const DependencyObject* p = InheritanceParent(); p; p = p->InheritanceParent()) {
            if (const Entry* entry = p->Find(property); entry && entry->effective.isValid())
                return entry->effective;
        }
    }
    return property.DefaultValue();
}

QVariant DependencyObject::Checked(const DependencyProperty& property, QVariant value) const {
    // An invalid QVariant marks a layer as not set, so null needs a valid value of its own.
    if (!value.isValid())
        return QVariant::fromValue(nullptr); // an explicit null, which hides the lower layers
    if (!property.Convert(value)) {
        throw runtime::ArgumentException(QStringLiteral("'%1' is not a valid value for property '%2'.")
                                             .arg(value.toString(), property.Name()));
    }
    return value;
}

void DependencyObject::SetValue(const DependencyProperty& property, QVariant value) {
    if (property.Is(PropertyOption::ReadOnly)) {
        throw runtime::ArgumentException(
            QStringLiteral("Property '%1' is read-only and cannot be set.").arg(property.Name()));
    }
    // Checked before anything is touched: a value that does not convert throws and leaves the
    // expression and the old value in place.
    value = Checked(property, std::move(value));
    Entry& entry = FindOrAdd(property);
    // A plain set replaces a binding; SetCurrentValue is the way to change the value and keep it.
    if (entry.expression) {
        auto expression = std::move(entry.expression);
        expression->Detach();
    }
    entry.layers[Slot(ValueSource::Local)] = std::move(value);
    entry.isCurrent = false;
    Refresh(property, &entry);
}

// Skips the read-only test of SetValue, for the code that owns the property.
void DependencyObject::SetReadOnlyValue(const DependencyProperty& property, QVariant value) {
    value = Checked(property, std::move(value));
    Entry& entry = FindOrAdd(property);
    entry.layers[Slot(ValueSource::Local)] = std::move(value);
    Refresh(property, &entry);
}

// Writes the local layer but keeps the expression, then hands it the effective value, which
// coercion or a callback may have made different from the one passed in.
void DependencyObject::SetCurrentValue(const DependencyProperty& property, QVariant value) {
    value = Checked(property, std::move(value));
    Entry& entry = FindOrAdd(property);
    entry.layers[Slot(ValueSource::Local)] = value;
    entry.isCurrent = true;
    Refresh(property, &entry);
    // Refresh may have run callbacks that removed or replaced the entry; look it up again.
    if (Entry* e = Find(property); e && e->expression)
        e->expression->OnTargetValueChanged(GetValue(property));
}

// Keeps the expression like SetCurrentValue, but does not report to it, so a value that came from
// the expression is not sent back.
void DependencyObject::SetExpressionValue(const DependencyProperty& property, QVariant value) {
    Entry& entry = FindOrAdd(property);
    entry.layers[Slot(ValueSource::Local)] = Checked(property, std::move(value));
    entry.isCurrent = false;
    Refresh(property, &entry);
}

// Removes the expression and the local value. With Local 5 over Style 3, the effective value
// becomes 3 and the change is reported as 5 to 3.
void DependencyObject::ClearValue(const DependencyProperty& property) {
    Entry* entry = Find(property);
    if (!entry)
        return;
    if (entry->expression) {
        auto expression = std::move(entry->expression);
        expression->Detach();
    }
    entry->layers[Slot(ValueSource::Local)] = QVariant();
    entry->isCurrent = false;
    Refresh(property, entry);
}

void DependencyObject::SetLayerValue(const DependencyProperty& property, ValueSource layer, QVariant value) {
    // Sources without a stored layer, such as an inherited value, are ignored.
    if (Slot(layer) >= LayerCount)
        return;
    // An invalid value clears the layer here, whereas SetValue turns it into an explicit null.
    if (value.isValid())
        value = Checked(property, std::move(value));
    Entry& entry = FindOrAdd(property);
    entry.layers[Slot(layer)] = std::move(value);
    Refresh(property, &entry);
}

bool DependencyObject::HasLocalValue(const DependencyProperty& property) const {
    const Entry* entry = Find(property);
    return entry && entry->layers[Slot(ValueSource::Local)].isValid();
}

ValueSource DependencyObject::GetValueSource(const DependencyProperty& property) const {
    if (const Entry* entry = Find(property)) {
        for (size_t i = 0; i < LayerCount; ++i) {
            // An explicit null counts as set, so it is reported as the source.
            if (entry->layers[i].isValid())
                return ValueSource(i);
        }
    }
    if (property.Is(PropertyOption::Inherits)) {
        for (const DependencyObject* p = InheritanceParent(); p; p = p->InheritanceParent()) {
            if (const Entry* entry = p->Find(property); entry && entry->effective.isValid())
                return ValueSource::Inherited;
        }
    }
    return ValueSource::Default;
}

// Includes values written by expressions and by SetCurrentValue, as they share the local layer.
// The result follows the property index.
std::vector<const DependencyProperty*> DependencyObject::LocalProperties() const {
    std::vector<const DependencyProperty*> result;
    for (const auto& entry : m_entries) {
        if (entry->layers[Slot(ValueSource::Local)].isValid())
            result.push_back(entry->property);
    }
    return result;
}

void DependencyObject::SetExpression(const DependencyProperty& property,
                                     std::unique_ptr<PropertyExpression> expression) {
    Entry& entry = FindOrAdd(property);
    if (entry.expression) {
        auto old = std::move(entry.expression);
        old->Detach();
    }
    // Passing null just removes the expression; the last value it wrote stays as the local value.
    if (!expression)
        return;
    PropertyExpression* raw = expression.get();
    // Stored before Attach, so that a value set while attaching already finds the expression in
    // its entry.
    entry.expression = std::move(expression);
    raw->Attach(*this, property);
}

PropertyExpression* DependencyObject::GetExpression(const DependencyProperty& property) const {
    const Entry* entry = Find(property);
    return entry ? entry->expression.get() : nullptr;
}

QVariant DependencyObject::ComputeEffective(const DependencyProperty& property, const Entry* entry) const {
    if (!entry)
        return {};
    // With Style and Template set and no Local or Trigger, Style is returned. An invalid result
    // tells GetValue to look at the ancestors and the default.
    for (const QVariant& layer : entry->layers) {
        if (!layer.isValid())
            continue;
        if (!property.Coerce())
            return layer;
        return property.Coerce()(const_cast<DependencyObject&>(*this), layer);
    }
    // No layer set: coercion still applies to the inherited or default value.
    if (property.Coerce())
        return property.Coerce()(const_cast<DependencyObject&>(*this), InheritedOrDefault(property));
    return {};
}

void DependencyObject::Refresh(const DependencyProperty& property, Entry* entry) {
    // A copy, not a reference, because the next lines overwrite the stored value.
    const QVariant oldValue = GetValue(property);
    QVariant newValue = ComputeEffective(property, entry);
    entry->effective = newValue;
    // An expression keeps the entry alive even without a value, since erasing would destroy it. A
    // coerced property keeps its entry to hold the coerced default.
    if (!entry->HasAnyLayer() && !entry->expression && !property.Coerce()) {
        // Nothing is set any more: drop the entry so the object pays nothing for the property.
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
                               [entry](const std::unique_ptr<Entry>& e) { return e.get() == entry; });
        if (it != m_entries.end())
            m_entries.erase(it);
    }
    // The entry may be gone by now, so the value is looked up again, this time perhaps from an
    // ancestor.
    const QVariant& current = GetValue(property);
    // QVariant can find an int 1 equal to a double 1.0, so a change of type alone is tested
    // separately.
    if (current != oldValue || current.metaType() != oldValue.metaType())
        Notify(property, oldValue, current);
}

// The order is fixed: the property's own callback, the virtual method, the listeners, then the
// inheritance children.
void DependencyObject::Notify(const DependencyProperty& property, const QVariant& oldValue,
                              const QVariant& newValue) {
    // Copies: a callback may change the property again, which replaces the stored effective value.
    const QVariant oldCopy = oldValue;
    const QVariant newCopy = newValue;
    const PropertyChange change{property, oldCopy, newCopy};
    if (property.Changed())
        property.Changed()(*this, change);
    OnPropertyChanged(change);
    if (m_listeners) {
        // Ids are collected first because a listener may alter the list. One added during this
        // pass waits for the next change.
        std::vector<ListenerId> ids;
        for (const auto& item : m_listeners->items) {
            if (item.propertyIndex == property.Index())
                ids.push_back(item.id);
        }
        for (ListenerId id : ids) {
            // A listener may remove others, or itself; call only those still registered.
            if (!m_listeners)
                break;
            auto it = std::find_if(m_listeners->items.begin(), m_listeners->items.end(),
                                   [id](const Listeners::Item& i) { return i.id == id; });
            if (it != m_listeners->items.end()) {
                // Copied so that a listener which removes itself does not destroy the function
                // while it runs.
                auto call = it->call;
                call();
            }
        }
    }
    // Each child without an own value runs Notify in turn, so the change travels down the tree and
    // stops at the objects that set their own.
    if (property.Is(PropertyOption::Inherits)) {
        ForEachInheritanceChild(
            [&property](DependencyObject& child) { child.InvalidateInherited(property); });
    }
}

void DependencyObject::InvalidateInherited(const DependencyProperty& property) {
    Entry* entry = Find(property);
    if (entry && entry->HasAnyLayer())
        return; // an own value hides the parent's
    // The old inherited value cannot be recovered after the parent changed; report the change with the
    // new value on both sides of what the callback sees as "before" only when unknown.
    const QVariant& value = GetValue(property);
    Notify(property, QVariant(), value);
}

ListenerId DependencyObject::AddListener(const DependencyProperty& property, std::function<void()> listener) {
    if (!m_listeners)
        m_listeners = std::make_unique<Listeners>();
    const ListenerId id = m_listeners->next++;
    // The listener is not called on registration, only on later changes.
    m_listeners->items.push_back({id, property.Index(), std::move(listener)});
    return id;
}

// An unknown or already removed id does nothing.
void DependencyObject::RemoveListener(ListenerId id) {
    if (!m_listeners)
        return;
    auto& items = m_listeners->items;
    items.erase(
        std::remove_if(items.begin(), items.end(), [id](const Listeners::Item& i) { return i.id == id; }),
        items.end());
}

} // namespace ui
