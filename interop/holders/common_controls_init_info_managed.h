#pragma once

#include "include/formloom/formbridge_export.h"

#include <QMetaType>
#include <QObject>

// The managed side of a CommonControlsInitInfoNative: the document context as plain values. The pointers
// are carried as addresses (IntPtr) and never followed here.
class FORMBRIDGE_EXPORT CommonControlsInitInfoManaged {
    Q_GADGET
    Q_CLASSINFO("MarshallerClassLocation",
                "Formbridge!NativeDataMarshallers.CommonControlsInitInfoMarshaller")
    Q_PROPERTY(void* m_Stw MEMBER m_Stw)
    Q_PROPERTY(int m_DocId MEMBER m_DocId)
    Q_PROPERTY(void* m_ptrArrayData MEMBER m_ptrArrayData)
    Q_PROPERTY(void* m_pDialogDrawProxy MEMBER m_pDialogDrawProxy)
public:
    void* m_Stw = nullptr;
    int m_DocId = 0;
    void* m_ptrArrayData = nullptr;
    void* m_pDialogDrawProxy = nullptr;
    bool operator==(const CommonControlsInitInfoManaged&) const = default;
};
Q_DECLARE_METATYPE(CommonControlsInitInfoManaged)
