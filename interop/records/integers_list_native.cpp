#include "include/formloom/integers_list_native.h"

#include "include/formloom/marshaller_locations.h"

#include <cstddef>

// Host modules read the record by offset, so its layout is part of the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(IntegersListNative) == 32 && offsetof(IntegersListNative, IntsList) == 8);
#pragma GCC diagnostic pop

IntegersListNative::~IntegersListNative() = default;

IDialogControllerData* IntegersListNative::Clone() const {
    return new IntegersListNative(*this);
}

const wchar_t* IntegersListNative::GetMarshallerClassLocation() const {
    return MarshallerLocations::IntList;
}
