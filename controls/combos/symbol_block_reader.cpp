/*
 * Turns the raw bytes of a symbol block into a name mode and a list of entries. Both functions
 * first check that the block is there and that its 16-byte header fits; otherwise they answer with
 * NoSymbolData or an empty list. They share the offsets below and keep no state, so either can be
 * called alone and in any order.
 */
#include "controls/combos/symbol_block_reader.h"

#include <cstdint>
#include <cstring>

namespace KorvaneWpfControls {

namespace {

constexpr std::size_t CountOffset = 4;
constexpr std::size_t NameModeOffset = 12;
constexpr std::size_t EntriesOffset = 16;
constexpr std::size_t IdOffset = 0;
constexpr std::size_t NumberOffset = 4;
constexpr std::size_t IconFlagOffset = 8;
constexpr std::size_t TextIdOffset = 12;
constexpr std::size_t NameOffset = 20;
// The name takes the rest of the entry: (544 - 20) / 2 = 262 characters.
constexpr std::size_t NameCharacters = (SymbolBlockReader::EntrySize - NameOffset) / sizeof(char16_t);

// Copying the bytes avoids reading an int through a pointer that may not be aligned for one. The
// value is taken in the machine's own byte order.
std::int32_t ReadInt(const unsigned char* at) {
    std::int32_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

} // namespace

int SymbolBlockReader::NameMode(const void* block, std::size_t size) {
    if (!block || size < EntriesOffset)
        return NoSymbolData;
    return ReadInt(static_cast<const unsigned char*>(block) + NameModeOffset);
}

std::vector<SymbolBlockEntry> SymbolBlockReader::Entries(const void* block, std::size_t size) {
    std::vector<SymbolBlockEntry> entries;
    if (!block || size < EntriesOffset)
        return entries;
    const auto* bytes = static_cast<const unsigned char*>(block);
    const std::int32_t count = ReadInt(bytes + CountOffset);
    // The subtraction cannot wrap below zero because the header check above has passed. A block of
    // 1200 bytes fits (1200 - 16) / 544 = 2 entries, so a count of 5 still yields 2.
    const std::size_t fitting = (size - EntriesOffset) / EntrySize;
    // The sign is tested before the conversion, since a negative count would turn into a huge
    // unsigned one.
    const std::size_t n = count > 0 ? std::min(std::size_t(count), fitting) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* entry = bytes + EntriesOffset + i * EntrySize;
        SymbolBlockEntry e;
        e.id = ReadInt(entry + IdOffset);
        e.number = ReadInt(entry + NumberOffset);
        e.isIcon = entry[IconFlagOffset] != 0;
        e.textId = ReadInt(entry + TextIdOffset);
        char16_t name[NameCharacters];
        std::memcpy(name, entry + NameOffset, sizeof name);
        std::size_t length = 0;
        while (length < NameCharacters && name[length] != u'\0')
            ++length;
        // The length is passed explicitly because a name filling all 262 characters has no zero to
        // stop at.
        e.name = QString::fromUtf16(name, qsizetype(length));
        entries.push_back(std::move(e));
    }
    return entries;
}

} // namespace KorvaneWpfControls
