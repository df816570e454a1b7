#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace KorvaneWpfControls {

// The list block of a legacy list item as the adaptive list reads it: a 52-byte header, then one
// 10180-byte entry per list entry. Everything is read within the block's bytes: a count beyond them is cut
// to the entries that fit, and a text without its terminating zero ends at its entry's end.
struct FORMLOOM_EXPORT AdaptiveListBlock {
    static constexpr std::size_t HeaderBytes = 52;
    static constexpr std::size_t EntryBytes = 10180;
    // State bits of an entry.
    static constexpr std::int16_t EntryDisabled = 0x2;
    static constexpr std::int16_t EntrySelected = 0x4;
    static constexpr std::int16_t EntryNotSelected = 0x8;
    // Option bits.
    static constexpr std::int16_t OptionAddButton = 0x1;
    static constexpr std::int16_t OptionAdaptive = 0x2;

    struct Entry {
        std::int16_t state = 0;
        QString text;
        int rgbFillingId = 0;
    };

    int count = 0; // as the block claims it
    std::int16_t selectionMode = 0;
    std::int16_t options = 0;
    bool editBoxVisible = false;
    bool titleVisible = false;
    bool allNoneVisible = false;
    bool filterVisible = false;
    int checkedButton = 0;
    double minimum = 0;
    double maximum = 0;
    int textLength = 0;
    int exitStatus = 0;
    std::vector<Entry> entries;

    // Reads `size` bytes at `block`; nothing for a null block or one shorter than its header.
    static std::optional<AdaptiveListBlock> Read(const void* block, std::size_t size);
    // Bytes of a block holding `entries` entries.
    static std::size_t SizeFor(int entries);
    // Writes a block for tests and host modules: the header fields and the entries given. The caller frees
    // it with free().
    static void* Write(const AdaptiveListBlock& block);
};

} // namespace KorvaneWpfControls
