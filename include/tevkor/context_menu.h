#pragma once

#include <cstddef>
#include <cstdint>

// The host's context-menu record, passed by pointer: `count` numbered entries and where the chosen
// number goes. The host owns every array.
struct ContextMenu_t {
    std::int32_t* numbers; // `count` numbers; 0 or less marks a separator
    wchar_t** texts;       // `count` texts
    std::int32_t count;
    std::uint8_t reserved20[12];
    std::int32_t* result; // the chosen number, 0 for none
};
static_assert(sizeof(ContextMenu_t) == 40);
static_assert(offsetof(ContextMenu_t, texts) == 8 && offsetof(ContextMenu_t, count) == 16 &&
              offsetof(ContextMenu_t, result) == 32);
