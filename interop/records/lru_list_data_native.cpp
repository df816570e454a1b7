#include "include/formloom/lru_list_data_native.h"

#include "include/formloom/marshaller_locations.h"

#include <cstddef>

// Host modules read the record by offset, so its layout is part of the interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(LRUListDataNative) == 40);
static_assert(offsetof(LRUListDataNative, Enabled) == 8 && offsetof(LRUListDataNative, MaxListSize) == 12 &&
              offsetof(LRUListDataNative, List) == 16);
#pragma GCC diagnostic pop

LRUListDataNative::~LRUListDataNative() = default;

IDialogControllerData* LRUListDataNative::Clone() const {
    return new LRUListDataNative(*this);
}

const wchar_t* LRUListDataNative::GetMarshallerClassLocation() const {
    return MarshallerLocations::LRUListData;
}
