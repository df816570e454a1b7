#include "platform/ui/automation_id.h"

#include "platform/ui/dependency_object.h"

#include <QVariant>

namespace ui {

namespace {

// Where the identifier is kept on every object; the attached property of a dependency object mirrors into
// it, so that one read serves both kinds of object.
constexpr char PropertyName[] = "automationId";

void Mirror(QObject& object, const QString& id) {
    object.setProperty(PropertyName, id.isEmpty() ? QVariant() : QVariant(id));
}

} // namespace

const Property<QString> AutomationProperties::AutomationIdProperty{
    "AutomationId", &AutomationProperties::staticMetaObject, QString(), PropertyOption::Attached,
    [](DependencyObject& object, const PropertyChange& change) {
        if (QObject* self = object.Self())
            Mirror(*self, change.newValue.toString());
    }};

void AutomationId::Set(QObject& object, const QString& id) {
    if (auto* dobj = dynamic_cast<DependencyObject*>(&object)) {
        if (id.isEmpty())
            dobj->ClearValue(AutomationProperties::AutomationIdProperty);
        else
            dobj->SetValue(AutomationProperties::AutomationIdProperty, id);
        return;
    }
    Mirror(object, id);
}

QString AutomationId::Of(const QObject& object) {
    return object.property(PropertyName).toString();
}

} // namespace ui
