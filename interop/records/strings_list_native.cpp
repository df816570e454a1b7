#include "include/formloom/strings_list_native.h"

#include "include/formloom/marshaller_locations.h"

#include <cstddef>

// Host modules read the record by offset, so its layout is part of the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(std::wstring) == 32, "a text inside a record takes 32 bytes");
static_assert(sizeof(StringsListNative) == 32 && offsetof(StringsListNative, StringsList) == 8);
#pragma GCC diagnostic pop

StringsListNative::~StringsListNative() = default;

IDialogControllerData* StringsListNative::Clone() const {
    return new StringsListNative(*this);
}

const wchar_t* StringsListNative::GetMarshallerClassLocation() const {
    return MarshallerLocations::StringsList;
}
