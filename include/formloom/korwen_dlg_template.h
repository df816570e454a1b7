#pragma once

#include <cstddef>
#include <cstdint>

// Number of run-time settings a mask template carries.
inline constexpr int KorWenRuntimeSettingCount = 8;

// The mask template passed when a mask is built from item records. Shared with native modules: the layout
// is fixed.
struct KORWEN_DlgTemplate {
    std::int32_t Reserved0 = 0; // carried, not read
    std::int16_t cx = 0;        // dialog units
    std::int16_t cy = 0;
    const wchar_t* Title = nullptr; // owned by the caller
    std::int32_t Reserved16 = 0;
    std::int32_t TitleTextNumber = 0; // in the mask's text table
    std::int32_t Reserved24 = 0;
    // Leaving, exit, evaluate and event-order flags (each on when exactly 1), next-action button id (also
    // the initial focus), group id, maximum button id, enabled button id.
    std::int32_t RuntimeSettings[KorWenRuntimeSettingCount] = {};
};
static_assert(sizeof(KORWEN_DlgTemplate) == 64);
static_assert(offsetof(KORWEN_DlgTemplate, cx) == 4 && offsetof(KORWEN_DlgTemplate, Title) == 8);
static_assert(offsetof(KORWEN_DlgTemplate, TitleTextNumber) == 20);
static_assert(offsetof(KORWEN_DlgTemplate, RuntimeSettings) == 28);
