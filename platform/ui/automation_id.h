#pragma once

#include "platform/export.h"
#include "platform/ui/dependency_property.h"

#include <QObject>
#include <QString>

namespace ui {

// The identifier by which test and automation tools find a control. It is not the name assistive
// technology speaks: that stays the control's own text, so a button still reads as its caption.
class PLATFORM_EXPORT AutomationId {
public:
    // Gives `object` the identifier `id`; an empty `id` takes the identifier away.
    static void Set(QObject& object, const QString& id);
    // The identifier of `object`, or an empty string without one.
    static QString Of(const QObject& object);
};

// The owner of the attached property that carries the identifier of a dependency object, so that XAML
// writes it where it is set (`AutomationProperties.AutomationId="..."`) and reading the XAML sets it again.
// `AutomationId` is the way to set and read it from code; it also serves objects that are no dependency
// objects. Never instantiated.
class PLATFORM_EXPORT AutomationProperties : public QObject {
    Q_OBJECT
public:
    static const Property<QString> AutomationIdProperty; // attached

    AutomationProperties() = delete;
};

} // namespace ui
