#pragma once

#include "include/formloom/formbridge_export.h"

#include <QList>
#include <QMetaType>
#include <QObject>

// The managed side of a DoubleListNative.
class FORMBRIDGE_EXPORT DoubleListManaged {
    Q_GADGET
    Q_CLASSINFO("MarshallerClassLocation", "Formbridge!NativeDataMarshallers.DoubleListMarshaller")
    Q_PROPERTY(QList<double> DoubleList MEMBER DoubleList)
public:
    QList<double> DoubleList;
    bool operator==(const DoubleListManaged&) const = default;
};
Q_DECLARE_METATYPE(DoubleListManaged)
