#pragma once

#include <cstdint>

namespace Korvane::Formatter {

// The host formatter's settings of one dimension value (unit, precision and display options). The
// framework only carries it inside the legacy item record, where it takes 104 bytes; its fields belong to
// the formatter.
struct DimensionSettings {
    DimensionSettings() = default;

    std::uint8_t m_Storage[104]{};
};
static_assert(sizeof(DimensionSettings) == 104);

} // namespace Korvane::Formatter
