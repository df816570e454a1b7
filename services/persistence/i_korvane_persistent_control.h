#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QVariant>

namespace WpfGuiPersistence {

// What a control that keeps state between runs implements. The control class names its persistent
// properties with KORVANE_PERSISTENCE class attributes (see korvane_persistence_attribute.h).
class FORMLOOM_EXPORT IKorvanePersistentControl {
public:
    virtual ~IKorvanePersistentControl();
    // Hands over a stored value of exactly the declared type. The result is not used.
    virtual bool OnLoadFromStorage(const QString& propertyUid, const QVariant& value) = 0;
    // The value to store now; an invalid or null variant keeps the stored one.
    virtual QVariant OnSaveToStorage(const QString& propertyUid) = 0;
};

} // namespace WpfGuiPersistence
