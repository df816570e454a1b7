#include "include/formloom/double_list_native.h"

#include "include/formloom/marshaller_locations.h"

#include <cstddef>

// Host modules read the record by offset, so its layout is part of the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(DoubleListNative) == 32 && offsetof(DoubleListNative, DoubleList) == 8);
#pragma GCC diagnostic pop

DoubleListNative::~DoubleListNative() = default;

IDialogControllerData* DoubleListNative::Clone() const {
    return new DoubleListNative(*this);
}

const wchar_t* DoubleListNative::GetMarshallerClassLocation() const {
    return MarshallerLocations::DoubleList;
}
