#pragma once

#include "include/formloom/dialog_controller_data.h"

// The host's document arrays; the record only carries a pointer to them.
class ArrayData;

// The document context of a dialog, the one record Formloom itself creates. It owns nothing it points to:
// a clone shares the pointers. Its layout is fixed (40 bytes) because host modules read it by offset.
class FORMLOOM_EXPORT CommonControlsInitInfoNative : public IDialogControllerData {
public:
    CommonControlsInitInfoNative() = default;
    CommonControlsInitInfoNative(const CommonControlsInitInfoNative&) = default;
    CommonControlsInitInfoNative& operator=(const CommonControlsInitInfoNative&) = default;
    ~CommonControlsInitInfoNative() override;

    IDialogControllerData* Clone() const override;
    const wchar_t* GetMarshallerClassLocation() const override;

    double* Stw = nullptr;             // the document's settings block
    int DocId = 0;                     // the document id
    ArrayData* ptrArrayData = nullptr; // the document's arrays
    void* pDialogDrawProxy = nullptr;  // a dialog-draw proxy, opaque here
};
