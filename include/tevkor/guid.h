#pragma once

#include <cstdint>
#include <cstring>

// A globally unique id in the layout native modules exchange: 16 bytes, the first three fields in the
// machine's byte order.
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
};
static_assert(sizeof(GUID) == 16);

// Two ids are equal when all 16 bytes are.
inline bool operator==(const GUID& a, const GUID& b) {
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
