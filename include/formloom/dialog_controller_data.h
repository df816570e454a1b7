#pragma once

#include "include/formloom/formloom_export.h"

// A host object that lets a managed command reach native code; the framework only passes it on.
class INativeHandlerForWpfICommand;

// A native dialog-data record: structured data that a native caller hands to a managed dialog, or reads
// back from it. Records cross module boundaries by pointer; each derived record places its fields after
// the virtual-table pointer, and its location string names the managed class that converts it.
class FORMLOOM_EXPORT IDialogControllerData {
public:
    virtual ~IDialogControllerData();
    // A new copy of the record, owned by the caller.
    virtual IDialogControllerData* Clone() const = 0;
    // "Assembly!Namespace.Class" of the record's marshaller (static text), or null when it has none.
    virtual const wchar_t* GetMarshallerClassLocation() const = 0;
    // The command handler the record carries; null unless a derived record supplies one.
    virtual INativeHandlerForWpfICommand* GetICommandNativeHandler() const;

protected:
    IDialogControllerData() = default;
    IDialogControllerData(const IDialogControllerData&) = default;
    IDialogControllerData& operator=(const IDialogControllerData&) = default;
};
