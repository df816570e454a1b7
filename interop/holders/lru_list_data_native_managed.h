#pragma once

#include "include/formloom/formbridge_export.h"

#include <QList>
#include <QMetaType>
#include <QObject>

// The managed side of an LRUListDataNative. A new holder is switched off with no room; one made from a
// record carries the record's values.
class FORMBRIDGE_EXPORT LRUListDataNativeManaged {
    Q_GADGET
    Q_CLASSINFO("MarshallerClassLocation", "Formbridge!NativeDataMarshallers.LRUListDataNativeMarshaller")
    Q_PROPERTY(bool m_Enabled MEMBER m_Enabled)
    Q_PROPERTY(int m_MaxListSize MEMBER m_MaxListSize)
    Q_PROPERTY(QList<int> m_List MEMBER m_List)
public:
    bool m_Enabled = false;
    int m_MaxListSize = 0;
    QList<int> m_List;
    bool operator==(const LRUListDataNativeManaged&) const = default;
};
Q_DECLARE_METATYPE(LRUListDataNativeManaged)
