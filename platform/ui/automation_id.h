#pragma once

#include "platform/export.h"

#include <QString>

class QObject;

namespace ui {

// The identifier by which test and automation tools find a control. It is not the name assistive
// technology speaks: that stays the control's own text, so a button still reads as its caption.
class PLATFORM_EXPORT AutomationId {
public:
    // Gives `object` the identifier `id`.
    static void Set(QObject& object, const QString& id);
    // The identifier of `object`, or an empty string without one.
    static QString Of(const QObject& object);
};

} // namespace ui
