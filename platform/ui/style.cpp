/*
 * Applies styles to elements and keeps their triggers running. Style::Apply writes the setters of
 * the whole basedOn chain to the style layer, then starts one ActiveTriggers for each style in the
 * chain that has triggers. Each ActiveTriggers listens to its condition properties and recomputes
 * its trigger-layer values on every change. The returned Applied object owns all this and undoes
 * it when destroyed; it holds a plain pointer to the element, so it must be destroyed while the
 * element still exists.
 */
#include "platform/ui/style.h"

#include "platform/runtime/exceptions.h"

#include <QMetaObject>
#include <QObject>

#include <algorithm>

namespace ui {

namespace {

// Compares with the value that the property's Convert leaves. It works on a copy, so the condition
// itself stays as given.
bool Holds(const DependencyObject& source, const Condition& condition) {
    QVariant wanted = condition.value;
    condition.property->Convert(wanted);
    return source.GetValue(*condition.property) == wanted;
}

// Walks up the superclass chain, so a subclass matches a style for its base class. A null actual
// type matches nothing.
bool IsOfType(const QMetaObject* actual, const QMetaObject* wanted) {
    for (const QMetaObject* m = actual; m; m = m->superClass()) {
        if (m == wanted)
            return true;
    }
    return false;
}

} // namespace

ActiveTriggers::ActiveTriggers(DependencyObject& source, std::vector<Trigger> triggers,
                               TargetResolver resolve)
    : m_source(source), m_triggers(std::move(triggers)), m_resolve(std::move(resolve)) {
    std::vector<const DependencyProperty*> watched;
    for (const Trigger& t : m_triggers) {
        for (const Condition& c : t.conditions) {
            // Several conditions may name the same property; listening once avoids evaluating
            // repeatedly for one change.
            if (c.property && std::find(watched.begin(), watched.end(), c.property) == watched.end())
                watched.push_back(c.property);
        }
    }
    for (const DependencyProperty* p : watched)
        m_listeners.push_back(m_source.AddListener(*p, [this] { Evaluate(); }));
    // Conditions may already hold at this point, and no change would come to announce it.
    Evaluate();
}

ActiveTriggers::~ActiveTriggers() {
    // The listeners go first: clearing a layer value may change a watched property, and Evaluate
    // would then run and alter m_applied during the loop below.
    for (ListenerId id : m_listeners)
        m_source.RemoveListener(id);
    for (auto& [target, property] : m_applied)
        target->SetLayerValue(*property, ValueSource::Trigger, QVariant());
}

void ActiveTriggers::Evaluate() {
    // Later triggers win over earlier ones, as in XAML; collect the winning value of each target first.
    std::vector<std::pair<std::pair<DependencyObject*, const DependencyProperty*>, QVariant>> wanted;
    for (const Trigger& t : m_triggers) {
        // The test for emptiness matters because all_of is true for an empty range; a trigger
        // without conditions would otherwise be permanently active.
        const bool active = !t.conditions.empty() &&
                            std::all_of(t.conditions.begin(), t.conditions.end(), [this](const Condition& c) {
                                return c.property && Holds(m_source, c);
                            });
        if (!active)
            continue;
        for (const Setter& s : t.setters) {
            DependencyObject* target = s.targetName.isEmpty() ? &m_source : m_resolve(s.targetName);
            if (!target || !s.property)
                continue;
            auto key = std::make_pair(target, s.property);
            auto it =
                std::find_if(wanted.begin(), wanted.end(), [&key](const auto& w) { return w.first == key; });
            if (it == wanted.end())
                wanted.emplace_back(key, s.value);
            else
                it->second = s.value;
        }
    }
    // Clears just the values that no active trigger gives any more. Those still wanted are
    // overwritten below, without dropping to a lower layer in between.
    for (auto& applied : m_applied) {
        const bool still = std::any_of(wanted.begin(), wanted.end(),
                                       [&applied](const auto& w) { return w.first == applied; });
        if (!still)
            applied.first->SetLayerValue(*applied.second, ValueSource::Trigger, QVariant());
    }
    m_applied.clear();
    for (auto& [key, value] : wanted) {
        key.first->SetLayerValue(*key.second, ValueSource::Trigger, value);
        m_applied.push_back(key);
    }
}

Style::Applied::~Applied() {
    // Triggers end before the style values are cleared, so that clearing a property they watch
    // does not set them off.
    m_triggers.clear();
    if (!m_target)
        return;
    for (const DependencyProperty* p : m_set)
        m_target->SetLayerValue(*p, ValueSource::Style, QVariant());
}

std::unique_ptr<Style::Applied> Style::Apply(DependencyObject& target) const {
    // A style without a target type fits any element.
    if (targetType && !IsOfType(target.Type(), targetType)) {
        throw runtime::InvalidOperationException(
            QStringLiteral("A style intended for type '%1' cannot be applied to type '%2'.")
                .arg(QString::fromLatin1(targetType->className()),
                     QString::fromLatin1(target.Type() ? target.Type()->className() : "?")));
    }
    // Created before the first value is set, so if a later step throws, its destructor takes back
    // the properties recorded so far.
    std::unique_ptr<Applied> applied(new Applied);
    applied->m_target = &target;
    std::vector<const Style*> chain;
    for (const Style* s = this; s; s = s->basedOn.get())
        chain.push_back(s);
    // The chain was collected from this style to its root and is walked backwards. If the base
    // sets a property to 10 and this style to 20, the layer ends at 20 and m_set lists the
    // property once.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const Setter& setter : (*it)->setters) {
            if (!setter.property)
                continue;
            target.SetLayerValue(*setter.property, ValueSource::Style, setter.value);
            if (std::find(applied->m_set.begin(), applied->m_set.end(), setter.property) ==
                applied->m_set.end())
                applied->m_set.push_back(setter.property);
        }
    }
    // Starts after all setters have run, so the first evaluation sees the style's own values. The
    // resolver finds no named parts, so Evaluate skips setters with a target name.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!(*it)->triggers.empty()) {
            applied->m_triggers.push_back(std::make_unique<ActiveTriggers>(
                target, (*it)->triggers, [](const QString&) -> DependencyObject* { return nullptr; }));
        }
    }
    return applied;
}

} // namespace ui
