#pragma once

#include "include/formloom/formbridge_export.h"

#include <QList>
#include <QMetaType>
#include <QObject>

// The managed side of an IntegersListNative: a dialog exposes it as a property.
class FORMBRIDGE_EXPORT IntegersListManaged {
    Q_GADGET
    Q_CLASSINFO("MarshallerClassLocation", "Formbridge!NativeDataMarshallers.IntListMarshaller")
    Q_PROPERTY(QList<int> IntsList MEMBER IntsList)
public:
    QList<int> IntsList;
    bool operator==(const IntegersListManaged&) const = default;
};
Q_DECLARE_METATYPE(IntegersListManaged)
