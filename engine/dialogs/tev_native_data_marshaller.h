#pragma once

#include "include/formloom/formloom_export.h"

#include <QObject>
#include <QVariant>

// Converts between one kind of native dialog-data record and its managed holder. Formbridge implements
// it for its records; Formloom finds an implementation by its location string and creates a new one for
// every conversion. Records are passed as `void*` but are always IDialogControllerData-derived.
class FORMLOOM_EXPORT ITevNativeDataMarshaller {
public:
    virtual ~ITevNativeDataMarshaller();

    // A new holder filled from `record`; null for a null record or a record of another class.
    virtual QVariant ConvertFromNative(const void* record) = 0;
    // A new record filled from `holder`, owned by the caller; null for a null holder or a holder of
    // another class.
    virtual void* ConvertToNative(const QVariant& holder) = 0;
    // Overwrites `record` from `holder`. False, with the record unchanged, for a null holder or record, or
    // when either is not of the marshaller's classes.
    virtual bool ConvertToNativeWithUpdate(const QVariant& holder, void* record) = 0;
};

#define ITevNativeDataMarshaller_iid "Formloom.ITevNativeDataMarshaller"
Q_DECLARE_INTERFACE(ITevNativeDataMarshaller, ITevNativeDataMarshaller_iid)
