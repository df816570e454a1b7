#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaType>
#include <QString>

#include <vector>

class QMetaObject;

// Declares one persistent property of a control class, in the class body after Q_OBJECT:
//   KORVANE_PERSISTENCE("Items", "QStringList")
// The type is a Qt meta-type name. Several may stand in one class; only the class's own count.
#define KORVANE_PERSISTENCE(propertyUid, propertyType)                                                       \
    Q_CLASSINFO("KorvanePersistence", propertyUid ":" propertyType)

namespace WpfGuiPersistence {

// One persistent property a control class declares: its id and value type.
struct KorvanePersistenceAttribute {
    QString PropertyUid;
    QMetaType PropertyType;

    // The attributes declared by exactly this class (not its bases), in declaration order. Entries whose
    // type name Qt does not know are skipped.
    static std::vector<KorvanePersistenceAttribute> Of(const QMetaObject* type);
};

} // namespace WpfGuiPersistence
