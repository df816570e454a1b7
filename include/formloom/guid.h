#pragma once

#include "include/tevkor/guid.h"

#include <cstdint>
#include <cstring>

// Order of GUID keys in the framework's maps: the first 8 bytes of both ids compared as unsigned 64-bit
// little-endian integers, then the last 8 bytes the same way.
struct GUID_LESS {
    bool operator()(const GUID& a, const GUID& b) const {
        const auto half = [](const GUID& g, std::size_t index) {
            const auto* bytes = reinterpret_cast<const unsigned char*>(&g) + 8 * index;
            std::uint64_t value = 0;
            for (int i = 7; i >= 0; --i)
                value = (value << 8) | bytes[i];
            return value;
        };
        const std::uint64_t a0 = half(a, 0), b0 = half(b, 0);
        if (a0 != b0)
            return a0 < b0;
        return half(a, 1) < half(b, 1);
    }
};
