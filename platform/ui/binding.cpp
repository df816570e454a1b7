/*
 * Keeps a target property in step with a value found by walking a property path from a source.
 * Attaching settles mode and trigger, finds the root and makes the first transfer. After that a
 * change on the path reaches OnSourceChanged, which walks the path again and renews its hooks,
 * while a change of the target enters through OnTargetValueChanged and leaves through WriteSource.
 * In a multi binding the parts supply and take values, and the parent sets the target.
 */
#include "platform/ui/binding.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/input_event_args.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/logical_tree_helper.h"
#include "platform/ui/string_format.h"

#include <QMetaProperty>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace ui {

// Receives the change signals of Qt properties on a binding's path and the end of the objects on it.
class BindingRelay : public QObject {
    Q_OBJECT
public:
    explicit BindingRelay(std::function<void()> changed) : m_changed(std::move(changed)) {}
public Q_SLOTS:
    // Notify signals are connected to this slot by its index, and the queued call after a source's
    // end finds it by name, so both lookups depend on its signature.
    void Fire() { m_changed(); }

private:
    std::function<void()> m_changed;
};

namespace {

// Gives a borrowed pointer: for a shared pointer it is the variant that keeps the object alive, so
// the variant must outlive the use.
QObject* ObjectOf(const QVariant& v) {
    if (v.metaType().flags() & QMetaType::PointerToQObject)
        return v.value<QObject*>();
    if (v.metaType() == QMetaType::fromType<std::shared_ptr<QObject>>())
        return v.value<std::shared_ptr<QObject>>().get();
    return nullptr;
}

// An invalid variant, a nullptr and a null QObject pointer count as null; an empty string or a
// zero does not.
bool IsNull(const QVariant& v) {
    return !v.isValid() || v.metaType() == QMetaType::fromType<std::nullptr_t>() ||
           ((v.metaType().flags() & QMetaType::PointerToQObject) && !v.value<QObject*>());
}

// A mode set on the binding wins; only Default asks the target property, so the same binding can
// be two-way on one property and one-way on another.
BindingMode EffectiveMode(BindingMode mode, const DependencyProperty& p) {
    if (mode != BindingMode::Default)
        return mode;
    return p.Is(PropertyOption::BindsTwoWayByDefault) ? BindingMode::TwoWay : BindingMode::OneWay;
}

UpdateSourceTrigger EffectiveTrigger(UpdateSourceTrigger t, const DependencyProperty& p) {
    if (t != UpdateSourceTrigger::Default)
        return t;
    return p.Is(PropertyOption::UpdatesSourceOnLostFocus) ? UpdateSourceTrigger::LostFocus
                                                          : UpdateSourceTrigger::PropertyChanged;
}

bool WritesSource(BindingMode m) {
    return m == BindingMode::TwoWay || m == BindingMode::OneWayToSource;
}

// A listener on a dependency property of an object that may go first.
struct Hook {
    // Expires with the object. It must be tested before the plain pointer below is used, which
    // cannot tell by itself that its object has gone.
    std::weak_ptr<const void> life;
    DependencyObject* object;
    ListenerId id;
    void Remove() const {
        if (!life.expired())
            object->RemoveListener(id);
    }
};

} // namespace

class MultiBindingExpression;

// One path binding on one target property.
class BindingExpression : public BindingExpressionBase {
public:
    BindingExpression(std::shared_ptr<const Binding> binding, MultiBindingExpression* parent)
        : m_binding(std::move(binding)), m_parent(parent) {}
    ~BindingExpression() override { Detach(); }

    void Attach(DependencyObject& target, const DependencyProperty& property) override;
    void Detach() override;
    void OnTargetValueChanged(const QVariant& value) override;
    void UpdateTarget() override;
    void UpdateSource() override;
    const BindingBase& ParentBinding() const override { return *m_binding; }

    // The source value after this binding's own converter; empty when the path does not resolve.
    std::optional<QVariant> SourceValue();
    // Writes `value` to the end of the path, converted back by this binding's converter.
    void WriteSource(QVariant value);
    // Set by the steps of Evaluate and kept by Unhook; invalid until a step has been read.
    QMetaType SourceType() const { return m_leafType; }

private:
    void ResolveRoot();
    std::optional<QVariant> Evaluate();
    void Unhook();
    void OnSourceChanged();
    DependencyObject* ContextOwner() const;

    std::shared_ptr<const Binding> m_binding;
    // Null for a binding that stands alone. A part reports source changes to this parent instead
    // of setting the target.
    MultiBindingExpression* m_parent;
    DependencyObject* m_target = nullptr;
    FrameworkElement* m_element = nullptr;
    const DependencyProperty* m_property = nullptr;
    std::weak_ptr<const void> m_targetLife;
    BindingMode m_mode = BindingMode::OneWay;
    UpdateSourceTrigger m_trigger = UpdateSourceTrigger::PropertyChanged;

    // These two tell three states apart: no root found, a root that is a plain value, and a root
    // object, which may have been destroyed since it was found.
    bool m_rootKnown = false;
    bool m_rootIsObject = false;
    QPointer<QObject> m_root;
    QVariant m_rootValue; // keeps a shared source alive, or holds a plain value

    std::vector<Hook> m_hooks;
    // Receives the Qt signals of the current walk; deleting it cuts those connections and drops a
    // queued Fire.
    std::unique_ptr<BindingRelay> m_relay;
    QPointer<QObject> m_leafObject;
    const DependencyProperty* m_leafProperty = nullptr;
    int m_leafQtProperty = -1;
    QMetaType m_leafType;

    // Kept apart from m_hooks because it must survive Unhook, which runs at the start of each
    // walk.
    std::optional<Hook> m_contextHook;
    FrameworkElement::HandlerToken m_lostFocus = 0;
    Event<>::Token m_loaded = 0;
    // The target has changed since the last write and waits for its trigger.
    bool m_dirty = false;
    // Set during a write to the source, so that an echo of it in the target is not written back
    // again.
    bool m_writing = false;
};

// Several path bindings combined into one target value.
class MultiBindingExpression : public BindingExpressionBase {
public:
    explicit MultiBindingExpression(std::shared_ptr<const MultiBinding> binding)
        : m_binding(std::move(binding)) {}
    ~MultiBindingExpression() override { Detach(); }

    void Attach(DependencyObject& target, const DependencyProperty& property) override {
        m_target = &target;
        m_property = &property;
        m_targetLife = target.LifeToken();
        m_mode = EffectiveMode(m_binding->mode, property);
        // Each part may ask for an update while it attaches; this holds those requests back until
        // all parts exist, and one update follows.
        m_attaching = true;
        for (const auto& b : m_binding->bindings) {
            if (!b)
                continue;
            m_parts.push_back(std::make_unique<BindingExpression>(b, this));
            m_parts.back()->Attach(target, property);
        }
        m_attaching = false;
        UpdateTarget();
    }
    // Destroying the parts detaches them, which removes their listeners.
    void Detach() override { m_parts.clear(); }
    void UpdateTarget() override {
        if (m_attaching || m_targetLife.expired())
            return;
        QVariantList values;
        bool resolved = true;
        for (const auto& part : m_parts) {
            // Asked of each part even after one has failed, because the call also hooks the part's
            // path and so notices when it resolves later.
            auto v = part->SourceValue();
            resolved = resolved && v.has_value();
            // An unresolved part still takes its place as an invalid value, so the converter or
            // format finds the others at their usual positions.
            values.push_back(v.value_or(QVariant()));
        }
        QVariant out;
        if (m_binding->converter)
            out = m_binding->converter->Convert(values, m_property->Type(), m_binding->converterParameter,
                                                QLocale());
        else if (!m_binding->stringFormat.isEmpty())
            out = FormatValues(m_binding->stringFormat, values, QLocale());
        else if (resolved && !values.isEmpty())
            out = values.front();
        // The value goes through up to three stages: the combined value, then the fallback if that
        // is invalid or does not convert, then the property's default if the fallback does not
        // convert either.
        if (!out.isValid() || !m_property->Convert(out))
            out = m_binding->fallbackValue.isValid() ? m_binding->fallbackValue : m_property->DefaultValue();
        if (!m_property->Convert(out))
            out = m_property->DefaultValue();
        m_target->SetExpressionValue(*m_property, out);
    }
    void UpdateSource() override {
        // Without a converter there is no way to split one target value into several source
        // values, so nothing is written.
        if (!m_binding->converter || m_targetLife.expired())
            return;
        std::vector<QMetaType> types;
        types.reserve(m_parts.size());
        for (const auto& part : m_parts)
            types.push_back(part->SourceType());
        const QVariantList back = m_binding->converter->ConvertBack(m_target->GetValue(*m_property), types,
                                                                    m_binding->converterParameter, QLocale());
        // The shorter list sets the limit: with three parts and two returned values, the third
        // source is left alone. An invalid value likewise skips its part.
        for (size_t i = 0; i < m_parts.size() && i < size_t(back.size()); ++i) {
            if (back[qsizetype(i)].isValid())
                m_parts[i]->WriteSource(back[qsizetype(i)]);
        }
    }
    void OnTargetValueChanged(const QVariant&) override {
        if (WritesSource(m_mode))
            UpdateSource();
    }
    const BindingBase& ParentBinding() const override { return *m_binding; }

private:
    std::shared_ptr<const MultiBinding> m_binding;
    std::vector<std::unique_ptr<BindingExpression>> m_parts;
    DependencyObject* m_target = nullptr;
    const DependencyProperty* m_property = nullptr;
    std::weak_ptr<const void> m_targetLife;
    BindingMode m_mode = BindingMode::OneWay;
    bool m_attaching = false;
};

// The object whose DataContext serves as the source. Null when the binding is on DataContext and
// the element has no parent, or the target is no element.
DependencyObject* BindingExpression::ContextOwner() const {
    // A binding on DataContext itself reads the parent's data context.
    if (m_property == &FrameworkElement::DataContextProperty)
        return m_element ? LogicalTreeHelper::GetParent(*m_element) : nullptr;
    return m_target;
}

void BindingExpression::Attach(DependencyObject& target, const DependencyProperty& property) {
    m_target = &target;
    m_property = &property;
    m_element = dynamic_cast<FrameworkElement*>(&target);
    m_targetLife = target.LifeToken();
    // A part follows the mode of its multi binding and not its own, so that the parts and the
    // whole agree on the direction.
    m_mode = EffectiveMode(m_parent ? m_parent->ParentBinding().mode : m_binding->mode, property);
    m_trigger = EffectiveTrigger(m_binding->updateSourceTrigger, property);
    const bool fromContext = !m_binding->source.isValid() && m_binding->elementName.isEmpty() &&
                             m_binding->relativeSource.mode == RelativeSourceMode::None;
    // A new data context changes the root itself, which the hooks on the path would not notice.
    // The listener finds the root again first and then evaluates from it.
    if (fromContext && m_mode != BindingMode::OneTime) {
        if (DependencyObject* owner = ContextOwner()) {
            m_contextHook = Hook{owner->LifeToken(), owner,
                                 owner->AddListener(FrameworkElement::DataContextProperty, [this] {
                                     ResolveRoot();
                                     OnSourceChanged();
                                 })};
        }
    }
    // Parts are left out, since their parent decides when the combined value is written.
    if (m_element && !m_parent && WritesSource(m_mode) && m_trigger == UpdateSourceTrigger::LostFocus) {
        m_lostFocus = m_element->AddHandler(
            Keyboard::LostKeyboardFocusEvent,
            [this](FrameworkElement& sender, RoutedEventArgs& args) {
                // Compares the source of the event with this element so that focus lost by another
                // element is ignored, and skips the write if nothing changed since the last one.
                if (&sender == args.source && m_dirty)
                    UpdateSource();
            },
            true);
    }
    ResolveRoot();
    if (!m_rootKnown && m_element &&
        (!m_binding->elementName.isEmpty() ||
         m_binding->relativeSource.mode == RelativeSourceMode::TemplatedParent)) {
        // The named element may be made after this binding, and a template's element learns its templated
        // parent once the template is built; look again once the tree is loaded.
        m_loaded = m_element->Loaded.Subscribe([this] {
            if (!m_rootKnown) {
                ResolveRoot();
                OnSourceChanged();
            }
        });
    }
    if (m_mode == BindingMode::OneWayToSource) {
        // The direction is reversed here: the walk only finds the end of the path, and the
        // target's present value is then pushed to it. The source's value is never copied to the
        // target.
        Evaluate();
        UpdateSource();
    } else {
        UpdateTarget();
    }
}

// Can run twice, by an explicit call and again from the destructor: the hooks are cleared and the
// tokens set to zero, so the second run finds nothing to remove.
void BindingExpression::Detach() {
    Unhook();
    if (m_contextHook) {
        m_contextHook->Remove();
        m_contextHook.reset();
    }
    // The target may have gone first; then its handlers went with it and m_element must not be
    // touched.
    if (!m_targetLife.expired() && m_element) {
        if (m_lostFocus)
            m_element->RemoveHandler(m_lostFocus);
        if (m_loaded)
            m_element->Loaded.Unsubscribe(m_loaded);
    }
    m_lostFocus = 0;
    m_loaded = 0;
}

void BindingExpression::Unhook() {
    for (const Hook& h : m_hooks)
        h.Remove();
    m_hooks.clear();
    m_relay.reset();
    m_leafObject = nullptr;
    m_leafProperty = nullptr;
    m_leafQtProperty = -1;
}

// Looks for the root in a fixed order: explicit source, element name, relative source, data
// context. The state is reset first, so a return without a match leaves the root unknown.
void BindingExpression::ResolveRoot() {
    m_rootKnown = false;
    m_rootIsObject = false;
    m_root = nullptr;
    m_rootValue = QVariant();
    const Binding& b = *m_binding;
    auto takeObject = [this](QObject* o) {
        m_rootKnown = o != nullptr;
        m_rootIsObject = true;
        m_root = o;
    };
    if (b.source.isValid()) {
        m_rootValue = b.source;
        m_rootKnown = true;
        if (QObject* o = ObjectOf(b.source)) {
            // The pointer is held beside the variant: the variant keeps a shared source alive,
            // while m_root turns null when a source that is not shared is destroyed.
            m_rootIsObject = true;
            m_root = o;
        }
        return;
    }
    if (!b.elementName.isEmpty()) {
        // Starts the search at the element itself and moves up one parent at a time, so a match
        // found from a nearer ancestor wins over one farther out.
        for (FrameworkElement* e = m_element; e; e = LogicalTreeHelper::GetParent(*e)) {
            if (FrameworkElement* found = LogicalTreeHelper::FindLogicalNode(*e, b.elementName)) {
                takeObject(found->Widget());
                return;
            }
        }
        return;
    }
    switch (b.relativeSource.mode) {
    case RelativeSourceMode::Self:
        takeObject(m_target->Self());
        return;
    case RelativeSourceMode::TemplatedParent:
        if (m_element && m_element->TemplatedParent())
            takeObject(m_element->TemplatedParent()->Widget());
        return;
    case RelativeSourceMode::FindAncestor: {
        // A level below 1 counts as 1. Only ancestors of the wanted type lower it: at level 2 the
        // first match brings it to 1 and is passed over, the second brings it to 0 and is taken.
        int level = std::max(1, b.relativeSource.ancestorLevel);
        for (FrameworkElement* e = m_element ? LogicalTreeHelper::GetParent(*m_element) : nullptr; e;
             e = LogicalTreeHelper::GetParent(*e)) {
            const QMetaObject* type = b.relativeSource.ancestorType;
            if ((!type || e->Widget()->metaObject()->inherits(type)) && --level == 0) {
                takeObject(e->Widget());
                return;
            }
        }
        return;
    }
    case RelativeSourceMode::None:
        break;
    }
    DependencyObject* owner = ContextOwner();
    if (!owner)
        return;
    // The root counts as known even if the data context is null. With an empty path the result is
    // then a null value, which targetNullValue can replace; with a longer path the first step
    // fails and the fallback applies.
    m_rootValue = owner->GetValue(FrameworkElement::DataContextProperty);
    m_rootKnown = true;
    if (QObject* o = ObjectOf(m_rootValue)) {
        m_rootIsObject = true;
        m_root = o;
    }
}

std::optional<QVariant> BindingExpression::Evaluate() {
    // A changed step can lead to other objects than last time, so the old hooks are dropped and
    // the walk sets new ones.
    Unhook();
    if (!m_rootKnown || (m_rootIsObject && !m_root))
        return std::nullopt;
    QVariant current = m_rootIsObject ? QVariant::fromValue<QObject*>(m_root.data()) : m_rootValue;
    // A one-time binding is read without any listeners, so later changes do not reach it.
    const bool live = m_mode != BindingMode::OneTime;
    if (live)
        m_relay = std::make_unique<BindingRelay>([this] { OnSourceChanged(); });
    const QStringList steps = m_binding->path.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // For the path "Order.Total" the first step reads Order from the root and the second reads
    // Total from that object. Both are hooked, so replacing the order is noticed as well as a new
    // total. An empty path has no steps: the root is the value, and there is no property to write
    // to.
    for (const QString& step : steps) {
        QObject* object = ObjectOf(current);
        // A null or a plain value before the end of the path has no properties to read, so the
        // path does not resolve.
        if (!object)
            return std::nullopt;
        if (live) {
            QObject::connect(object, &QObject::destroyed, m_relay.get(), [this](QObject* gone) {
                if (gone == m_root.data())
                    m_root = nullptr;
                // The source is going: drop the hooks on it now, then look again once it is gone.
                QMetaObject::invokeMethod(m_relay.get(), "Fire", Qt::QueuedConnection);
            });
        }
        auto* dependency = dynamic_cast<DependencyObject*>(object);
        const DependencyProperty* dp =
            dependency ? DependencyProperty::Find(object->metaObject(), step) : nullptr;
        // A dependency property takes precedence over a Qt property of the same name.
        if (dp) {
            if (live)
                m_hooks.push_back({dependency->LifeToken(), dependency,
                                   dependency->AddListener(*dp, [this] { OnSourceChanged(); })});
            current = dependency->GetValue(*dp);
            m_leafObject = object;
            m_leafProperty = dp;
            m_leafQtProperty = -1;
            m_leafType = dp->Type();
            continue;
        }
        const int index = object->metaObject()->indexOfProperty(step.toLatin1().constData());
        if (index < 0)
            return std::nullopt;
        const QMetaProperty property = object->metaObject()->property(index);
        // A property without a notify signal is still read, but its changes show only when
        // something else causes a new walk.
        if (live && property.hasNotifySignal()) {
            QObject::connect(object, property.notifySignal(), m_relay.get(),
                             m_relay->metaObject()->method(m_relay->metaObject()->indexOfSlot("Fire()")));
        }
        current = property.read(object);
        m_leafObject = object;
        m_leafProperty = nullptr;
        m_leafQtProperty = index;
        m_leafType = property.metaType();
    }
    return current;
}

std::optional<QVariant> BindingExpression::SourceValue() {
    auto v = Evaluate();
    if (!v)
        return v;
    // The target type passed here is QVariant, as the type of the target property applies to the
    // combined value and not to a single part.
    if (m_binding->converter)
        return m_binding->converter->Convert(*v, QMetaType::fromType<QVariant>(),
                                             m_binding->converterParameter, QLocale());
    return v;
}

void BindingExpression::OnSourceChanged() {
    if (m_targetLife.expired())
        return;
    // A change in one part makes the parent collect the values of all its parts again.
    if (m_parent) {
        m_parent->UpdateTarget();
        return;
    }
    if (m_mode == BindingMode::OneWayToSource)
        Evaluate(); // only the path is needed, to write to it
    else
        UpdateTarget();
}

void BindingExpression::UpdateTarget() {
    if (m_targetLife.expired())
        return;
    if (m_parent) {
        m_parent->UpdateTarget();
        return;
    }
    const Binding& b = *m_binding;
    const std::optional<QVariant> source = Evaluate();
    QVariant out;
    bool failed = !source.has_value();
    if (!failed) {
        out = *source;
        // The replacement for null bypasses both converter and format, so it is given in the form
        // the target should show.
        if (IsNull(out) && b.targetNullValue.isValid()) {
            out = b.targetNullValue;
        } else {
            if (b.converter)
                out = b.converter->Convert(out, m_property->Type(), b.converterParameter, QLocale());
            // Formatting comes after the converter and works on its result; an invalid result is
            // not formatted.
            if (!b.stringFormat.isEmpty() && out.isValid())
                out = FormatValues(b.stringFormat, {out}, QLocale());
        }
        // An invalid result counts as a failure only if the source had a value. From a null source
        // it is still null and goes on to the property's own conversion.
        failed = !out.isValid() && !IsNull(*source);
    }
    // The property has the last word on a value: what it cannot convert is replaced by the
    // fallback, or by the default if there is none.
    if (failed || !m_property->Convert(out))
        out = b.fallbackValue.isValid() ? b.fallbackValue : m_property->DefaultValue();
    if (!m_property->Convert(out))
        out = m_property->DefaultValue();
    // Catches an invalid value that the conversion accepted, so that the target gets its default
    // instead.
    if (!out.isValid())
        out = m_property->DefaultValue();
    m_target->SetExpressionValue(*m_property, out);
}

void BindingExpression::OnTargetValueChanged(const QVariant&) {
    if (!WritesSource(m_mode) || m_writing)
        return;
    // Any other trigger only marks the value as changed; the write follows when UpdateSource is
    // called, for instance by the focus handler.
    if (m_trigger == UpdateSourceTrigger::PropertyChanged)
        UpdateSource();
    else
        m_dirty = true;
}

void BindingExpression::UpdateSource() {
    if (m_targetLife.expired() || !WritesSource(m_mode))
        return;
    m_dirty = false;
    QVariant value = m_target->GetValue(*m_property);
    if (m_binding->converter) {
        value =
            m_binding->converter->ConvertBack(value, m_leafType, m_binding->converterParameter, QLocale());
        // An invalid result from the converter means there is nothing to write, and the source
        // keeps its value.
        if (!value.isValid())
            return;
    }
    WriteSource(std::move(value));
}

void BindingExpression::WriteSource(QVariant value) {
    // The end of the path is unknown if the last walk failed early or its object has gone; a new
    // walk may find it now.
    if (!m_leafObject)
        Evaluate();
    // Held in a local because the write can set off a new walk, which resets m_leafObject.
    QObject* object = m_leafObject;
    if (!object)
        return;
    m_writing = true;
    try {
        if (m_leafProperty) {
            if (auto* d = dynamic_cast<DependencyObject*>(object))
                d->SetCurrentValue(*m_leafProperty, std::move(value));
        } else if (m_leafQtProperty >= 0) {
            object->metaObject()->property(m_leafQtProperty).write(object, value);
        }
    } catch (const runtime::ArgumentException&) {
        // A value the source refuses leaves the source as it was, as a failed conversion does.
    }
    m_writing = false;
}

std::unique_ptr<PropertyExpression> Binding::CreateExpression() const {
    // The expression works on its own copy, so later changes to this Binding do not reach it and
    // one Binding can serve several targets.
    return std::make_unique<BindingExpression>(std::make_shared<Binding>(*this), nullptr);
}

std::unique_ptr<PropertyExpression> MultiBinding::CreateExpression() const {
    return std::make_unique<MultiBindingExpression>(std::make_shared<MultiBinding>(*this));
}

namespace BindingOperations {

BindingExpressionBase* SetBinding(DependencyObject& target, const DependencyProperty& property,
                                  const std::shared_ptr<const BindingBase>& binding) {
    if (!binding)
        throw runtime::ArgumentException(QStringLiteral("A binding is required."));
    target.SetExpression(property, binding->CreateExpression());
    // The target owns the expression now, so it is read back from there and the caller gets a
    // borrowed pointer.
    return GetBindingExpression(target, property);
}

BindingExpressionBase* GetBindingExpression(const DependencyObject& target,
                                            const DependencyProperty& property) {
    // Null as well when the property holds an expression that is not a binding.
    return dynamic_cast<BindingExpressionBase*>(target.GetExpression(property));
}

} // namespace BindingOperations

} // namespace ui

#include "binding.moc"
