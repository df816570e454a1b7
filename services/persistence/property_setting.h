#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace WpfGuiPersistence {

// One stored property of a persistent control.
struct PropertySetting {
    QString PropertyUid;
    // The stored value; invalid when the file holds none.
    QVariant PropertyValue;
    // The type the control class declares for the property now; invalid for a property the class no
    // longer declares. Not stored.
    QMetaType PropertyDataTypeInControlClass;
};

} // namespace WpfGuiPersistence
