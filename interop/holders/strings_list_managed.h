/*
 * Carries a list of texts as a copyable value, whose meta-object names its marshaller and exposes
 * the list as a property.
 */
#pragma once

#include "include/formloom/formbridge_export.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>

// The managed side of a StringsListNative.
class FORMBRIDGE_EXPORT StringsListManaged {
    Q_GADGET
    Q_CLASSINFO("MarshallerClassLocation", "Formbridge!NativeDataMarshallers.StringsListMarshaller")
    Q_PROPERTY(QStringList StringsList MEMBER StringsList)
public:
    QStringList StringsList;
    bool operator==(const StringsListManaged&) const = default;
};
// Lets a QVariant hold the type.
Q_DECLARE_METATYPE(StringsListManaged)
