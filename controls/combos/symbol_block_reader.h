#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <cstddef>
#include <vector>

namespace KorvaneWpfControls {

// One entry of a legacy item's symbol block.
struct SymbolBlockEntry {
    int id = 0;
    int number = 0; // a symbol number, or a host icon number when `isIcon`
    bool isIcon = false;
    int textId = 0;
    QString name; // the inline name
};

// The symbol block of a legacy symbol item: a count at +4, the name mode at +12 (1 names by text id,
// 2 inline names, -1 no symbol data) and from +16 entries of 544 bytes each: +0 id, +4 number, +8 icon
// flag (a byte), +12 text id, +20 the name in 16-bit characters.
class FORMLOOM_EXPORT SymbolBlockReader {
public:
    static constexpr int NamesByTextId = 1;
    static constexpr int InlineNames = 2;
    static constexpr int NoSymbolData = -1;
    static constexpr std::size_t EntrySize = 544;

    // The block's name mode; NoSymbolData for a block too short to hold one.
    static int NameMode(const void* block, std::size_t size);
    // The entries the block holds: no more than its count, and no more than fit into `size` bytes. A name
    // without its terminating zero ends at the end of its entry.
    static std::vector<SymbolBlockEntry> Entries(const void* block, std::size_t size);
};

} // namespace KorvaneWpfControls
