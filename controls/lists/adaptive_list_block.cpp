/*
 * Turns a legacy list block into an AdaptiveListBlock value and back, using one set of byte
 * offsets for both directions so that they stay in step. Read checks the size first, copies the
 * header fields, then decodes as many entries as both the claimed count and the byte size allow.
 * Write works the other way on zeroed memory, sized by SizeFor. Header offsets count from the
 * start of the block, entry offsets from the start of the entry.
 */
#include "controls/lists/adaptive_list_block.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace KorvaneWpfControls {

namespace {

// Byte positions in the header. Read and Write share them, so changing one moves the field for
// both; bytes between the named fields are skipped by Read and left zero by Write.
constexpr std::size_t CountOffset = 4;
constexpr std::size_t SelectionModeOffset = 8;
constexpr std::size_t OptionsOffset = 10;
constexpr std::size_t EditBoxVisibleOffset = 12;
constexpr std::size_t TitleVisibleOffset = 13;
constexpr std::size_t AllNoneVisibleOffset = 14;
constexpr std::size_t FilterVisibleOffset = 15;
constexpr std::size_t CheckedButtonOffset = 16;
constexpr std::size_t MinimumOffset = 24;
constexpr std::size_t MaximumOffset = 32;
constexpr std::size_t TextLengthOffset = 40;
constexpr std::size_t ExitStatusOffset = 44;
// Within an entry.
constexpr std::size_t StateOffset = 20;
// The text follows the 16-bit state directly (20 + 2 = 22) and has room for (1024 - 22) / 2 = 501
// UTF-16 units.
constexpr std::size_t TextOffset = 22;
constexpr std::size_t RgbFillingOffset = 1024;
// Text of an entry runs up to its RGB filling id.
constexpr std::size_t TextChars = (RgbFillingOffset - TextOffset) / sizeof(char16_t);

// Copies the bytes instead of casting the pointer, so a field may sit at an offset that does not
// suit its type's alignment. The caller has to make sure that offset + sizeof(T) lies within the
// block.
template <class T> T At(const void* block, std::size_t offset) {
    T value;
    std::memcpy(&value, static_cast<const char*>(block) + offset, sizeof(T));
    return value;
}

template <class T> void Put(void* block, std::size_t offset, T value) {
    std::memcpy(static_cast<char*>(block) + offset, &value, sizeof(T));
}

} // namespace

std::optional<AdaptiveListBlock> AdaptiveListBlock::Read(const void* block, std::size_t size) {
    // The size test must come before the subtraction below: the sizes are unsigned, and a block
    // under 52 bytes would wrap round to a huge entry count.
    if (!block || size < HeaderBytes)
        return std::nullopt;
    AdaptiveListBlock list;
    list.count = At<std::int32_t>(block, CountOffset);
    list.selectionMode = At<std::int16_t>(block, SelectionModeOffset);
    list.options = At<std::int16_t>(block, OptionsOffset);
    // Flags are read as bytes and compared with zero, so any non-zero byte means true; Write
    // stores exactly 1 or 0.
    list.editBoxVisible = At<std::uint8_t>(block, EditBoxVisibleOffset) != 0;
    list.titleVisible = At<std::uint8_t>(block, TitleVisibleOffset) != 0;
    list.allNoneVisible = At<std::uint8_t>(block, AllNoneVisibleOffset) != 0;
    list.filterVisible = At<std::uint8_t>(block, FilterVisibleOffset) != 0;
    list.checkedButton = At<std::int32_t>(block, CheckedButtonOffset);
    list.minimum = At<double>(block, MinimumOffset);
    list.maximum = At<double>(block, MaximumOffset);
    list.textLength = At<std::int32_t>(block, TextLengthOffset);
    list.exitStatus = At<std::int32_t>(block, ExitStatusOffset);
    // Partial entries at the end are dropped by the integer division. A block of 20412 bytes
    // claiming 5 entries yields (20412 - 52) / 10180 = 2; a negative claim yields none. The count
    // field keeps the claimed number, so loops must go by entries.size().
    const std::size_t fitting = (size - HeaderBytes) / EntryBytes;
    const std::size_t count = std::min<std::size_t>(std::size_t(std::max(list.count, 0)), fitting);
    list.entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = HeaderBytes + i * EntryBytes;
        Entry e;
        e.state = At<std::int16_t>(block, entry + StateOffset);
        const auto* chars =
            reinterpret_cast<const char16_t*>(static_cast<const char*>(block) + entry + TextOffset);
        std::size_t length = 0;
        // The length limit is tested before the character is read, which keeps the scan inside the
        // entry when no zero ends the text.
        while (length < TextChars && At<char16_t>(chars, length * sizeof(char16_t)) != u'\0')
            ++length;
        std::u16string text(length, u'\0');
        std::memcpy(text.data(), chars, length * sizeof(char16_t));
        e.text = QString::fromStdU16String(text);
        e.rgbFillingId = At<std::int32_t>(block, entry + RgbFillingOffset);
        list.entries.push_back(std::move(e));
    }
    return list;
}

std::size_t AdaptiveListBlock::SizeFor(int entries) {
    // A negative number counts as zero and gives the bare header; two entries give 52 + 2 * 10180
    // = 20412 bytes.
    return HeaderBytes + std::size_t(std::max(entries, 0)) * EntryBytes;
}

void* AdaptiveListBlock::Write(const AdaptiveListBlock& list) {
    void* block = std::calloc(1, SizeFor(int(list.entries.size())));
    if (!block)
        return nullptr;
    // The count written is the number of entries held, not list.count, which may be a larger claim
    // kept from Read.
    Put<std::int32_t>(block, CountOffset, std::int32_t(list.entries.size()));
    Put<std::int16_t>(block, SelectionModeOffset, list.selectionMode);
    Put<std::int16_t>(block, OptionsOffset, list.options);
    Put<std::uint8_t>(block, EditBoxVisibleOffset, list.editBoxVisible ? 1 : 0);
    Put<std::uint8_t>(block, TitleVisibleOffset, list.titleVisible ? 1 : 0);
    Put<std::uint8_t>(block, AllNoneVisibleOffset, list.allNoneVisible ? 1 : 0);
    Put<std::uint8_t>(block, FilterVisibleOffset, list.filterVisible ? 1 : 0);
    Put<std::int32_t>(block, CheckedButtonOffset, list.checkedButton);
    Put<double>(block, MinimumOffset, list.minimum);
    Put<double>(block, MaximumOffset, list.maximum);
    Put<std::int32_t>(block, TextLengthOffset, list.textLength);
    Put<std::int32_t>(block, ExitStatusOffset, list.exitStatus);
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        const std::size_t entry = HeaderBytes + i * EntryBytes;
        const Entry& e = list.entries[i];
        Put<std::int16_t>(block, entry + StateOffset, e.state);
        // At most 500 of the 501 units are copied, so the last one stays zero from calloc and the
        // text is always terminated. Longer texts are cut.
        const qsizetype length = std::min<qsizetype>(e.text.size(), qsizetype(TextChars) - 1);
        std::memcpy(static_cast<char*>(block) + entry + TextOffset, e.text.utf16(),
                    std::size_t(length) * sizeof(char16_t));
        Put<std::int32_t>(block, entry + RgbFillingOffset, e.rgbFillingId);
    }
    return block;
}

} // namespace KorvaneWpfControls
