#include "platform/ui/automation_id.h"

#include <QObject>
#include <QVariant>

namespace ui {

namespace {
constexpr char PropertyName[] = "automationId";
} // namespace

void AutomationId::Set(QObject& object, const QString& id) {
    object.setProperty(PropertyName, id);
}

QString AutomationId::Of(const QObject& object) {
    return object.property(PropertyName).toString();
}

} // namespace ui
