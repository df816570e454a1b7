#pragma once

#include "platform/export.h"
#include "platform/ui/dependency_object.h"
#include "platform/ui/resource_dictionary.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QMetaObject;

namespace ui {

// One property value a style or trigger gives. `targetName` names a template part; empty means the
// element the style or template belongs to.
struct Setter {
    const DependencyProperty* property = nullptr;
    QVariant value;
    QString targetName;
};

// A property of the source element that must have `value` for a trigger to be active.
struct Condition {
    const DependencyProperty* property = nullptr;
    QVariant value;
};

// A property trigger (one condition) or multi-trigger (several): while all conditions hold, its setters
// apply on the trigger layer.
struct Trigger {
    std::vector<Condition> conditions;
    std::vector<Setter> setters;
};

// Live triggers on one element: listens to the condition properties and sets or clears the trigger layer
// of each setter's target. Destroying it removes the listeners and the layer values it set.
class PLATFORM_EXPORT ActiveTriggers {
public:
    using TargetResolver = std::function<DependencyObject*(const QString& targetName)>;
    ActiveTriggers(DependencyObject& source, std::vector<Trigger> triggers, TargetResolver resolve);
    ~ActiveTriggers();
    ActiveTriggers(const ActiveTriggers&) = delete;
    ActiveTriggers& operator=(const ActiveTriggers&) = delete;

private:
    void Evaluate();
    DependencyObject& m_source;
    std::vector<Trigger> m_triggers; // a copy: the style or template may go before its instances
    TargetResolver m_resolve;
    std::vector<ListenerId> m_listeners;
    std::vector<std::pair<DependencyObject*, const DependencyProperty*>> m_applied;
};

// A named set of setters and triggers for elements of one type, optionally based on another style.
class PLATFORM_EXPORT Style {
public:
    const QMetaObject* targetType = nullptr;
    std::shared_ptr<const Style> basedOn;
    std::vector<Setter> setters;
    std::vector<Trigger> triggers;
    ResourceDictionary resources;

    // The state of a style applied to one element; destroying it takes the style's values away again.
    class PLATFORM_EXPORT Applied {
    public:
        ~Applied();
        Applied(const Applied&) = delete;
        Applied& operator=(const Applied&) = delete;

    private:
        friend class Style;
        Applied() = default;
        DependencyObject* m_target = nullptr;
        std::vector<const DependencyProperty*> m_set;
        std::vector<std::unique_ptr<ActiveTriggers>> m_triggers;
    };

    // Applies the setters (the base style's first, own ones win) on the style layer and starts the
    // triggers. Throws runtime::InvalidOperationException when `target` is not of the target type.
    std::unique_ptr<Applied> Apply(DependencyObject& target) const;
};

} // namespace ui

Q_DECLARE_METATYPE(std::shared_ptr<const ui::Style>)
