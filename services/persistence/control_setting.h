#pragma once

#include "services/persistence/property_setting.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace WpfGuiPersistence {

// The stored state of one control of a window, by its control id.
struct ControlSetting {
    QString ControlUid;
    std::vector<PropertySetting> PropertySettings;
    // The live control; null for a stored control that the window no longer has. Not stored.
    QPointer<QObject> controlInstance;
};

} // namespace WpfGuiPersistence
