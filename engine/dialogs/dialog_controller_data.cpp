/*
 * Checks the memory layout of the native init record at compile time and defines the members of
 * the record and its base, among them copying and the marshaller location.
 */
#include "include/formloom/dialog_controller_data.h"
#include "include/formloom/common_controls_init_info_native.h"
#include "include/formloom/marshaller_locations.h"

#include <cstddef>

// Host modules read the record by offset, so its layout is part of the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(IDialogControllerData) == 8, "the record base holds only its virtual-table pointer");
// The virtual-table pointer and four slots of 8 bytes give 40; a new or reordered field stops the
// build here or below.
static_assert(sizeof(CommonControlsInitInfoNative) == 40);
static_assert(offsetof(CommonControlsInitInfoNative, Stw) == 8 &&
              offsetof(CommonControlsInitInfoNative, DocId) == 16 &&
              offsetof(CommonControlsInitInfoNative, ptrArrayData) == 24 &&
              offsetof(CommonControlsInitInfoNative, pDialogDrawProxy) == 32);
#pragma GCC diagnostic pop

IDialogControllerData::~IDialogControllerData() = default;

// The base answer is null: no command handler comes with the record.
INativeHandlerForWpfICommand* IDialogControllerData::GetICommandNativeHandler() const {
    return nullptr;
}

CommonControlsInitInfoNative::~CommonControlsInitInfoNative() = default;

// The copy is a new heap object returned as a raw pointer, so the caller has to delete it.
IDialogControllerData* CommonControlsInitInfoNative::Clone() const {
    return new CommonControlsInitInfoNative(*this);
}

const wchar_t* CommonControlsInitInfoNative::GetMarshallerClassLocation() const {
    return MarshallerLocations::CommonControlsInitInfo;
}
