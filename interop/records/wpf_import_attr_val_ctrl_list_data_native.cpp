/*
 * Pins the memory layout of the record of component and attribute pairs, and supplies its copying
 * and the name of its marshaller.
 */
#include "include/formloom/wpf_import_attr_val_ctrl_list_data_native.h"

#include "include/formloom/marshaller_locations.h"

#include <cstddef>

// Host modules read the record by offset, so its layout is part of the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(WpfImportAttrValCtrlListDataNative::Pair) == 16);
// The list starts after 8 bytes and fills the remaining 24.
static_assert(sizeof(WpfImportAttrValCtrlListDataNative) == 32 &&
              offsetof(WpfImportAttrValCtrlListDataNative, ValueGuidAttribSetList) == 8);
#pragma GCC diagnostic pop

WpfImportAttrValCtrlListDataNative::~WpfImportAttrValCtrlListDataNative() = default;

// The copy is made with new and handed out as the common base; the caller has to delete it.
IDialogControllerData* WpfImportAttrValCtrlListDataNative::Clone() const {
    return new WpfImportAttrValCtrlListDataNative(*this);
}

const wchar_t* WpfImportAttrValCtrlListDataNative::GetMarshallerClassLocation() const {
    return MarshallerLocations::WpfImportAttrValCtrlList;
}
