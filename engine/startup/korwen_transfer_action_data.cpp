/*
 * Gives an action record deep-copy semantics: assignment duplicates its two size-prefixed blocks
 * and copies the other fields one by one. The constructors and the destructor lean on clear() and
 * assignment, so a new field has to be added to both.
 */
#include "include/formloom/korwen_transfer_action_data.h"

#include <cstring>

namespace {

// A block starts with its own size in bytes; a copy has that size (at least the size word itself).
std::uint8_t* CopyBlock(const std::uint8_t* block) {
    // The block must really hold as many bytes as its first word says. A size word of 20 copies 20
    // bytes; 2 or a negative value copies just the 4 bytes of the word.
    if (!block)
        return nullptr;
    std::int32_t size = 0;
    std::memcpy(&size, block, sizeof size);
    const std::size_t length =
        size < static_cast<std::int32_t>(sizeof size) ? sizeof size : std::size_t(size);
    auto* copy = new std::uint8_t[length];
    std::memcpy(copy, block, length);
    return copy;
}

} // namespace

// The pointers must be null before clear() runs, since it frees them.
KORWEN_TransferActionData::KORWEN_TransferActionData() : FirstBlock(nullptr), SecondBlock(nullptr) {
    clear();
}

KORWEN_TransferActionData::KORWEN_TransferActionData(const KORWEN_TransferActionData& other)
    : KORWEN_TransferActionData() {
    *this = other;
}

KORWEN_TransferActionData& KORWEN_TransferActionData::operator=(const KORWEN_TransferActionData& other) {
    if (this == &other)
        return *this;
    // Both copies are made before the old blocks are freed, so an allocation that throws leaves
    // the present pointers valid.
    std::uint8_t* first = CopyBlock(other.FirstBlock);
    std::uint8_t* second = CopyBlock(other.SecondBlock);
    delete[] FirstBlock;
    delete[] SecondBlock;
    FirstBlock = first;
    SecondBlock = second;

    Ablauf = other.Ablauf;
    Bereich = other.Bereich;
    ControlType = other.ControlType;
    Action = other.Action;
    Reserved12 = other.Reserved12;
    Reserved16 = other.Reserved16;
    x = other.x;
    y = other.y;
    Index = other.Index;
    Reserved26 = other.Reserved26;
    IntValue = other.IntValue;
    Value = other.Value;
    Text = other.Text;
    Reserved72 = other.Reserved72;
    GridRow = other.GridRow;
    GridAttribute = other.GridAttribute;
    return *this;
}

KORWEN_TransferActionData::~KORWEN_TransferActionData() {
    clear();
}

// Blocks are released with delete[], so whoever fills these pointers must allocate with new[].
void KORWEN_TransferActionData::clear() {
    Text.clear();
    delete[] FirstBlock;
    delete[] SecondBlock;
    FirstBlock = nullptr;
    SecondBlock = nullptr;
    Ablauf = 0;
    Bereich = 0;
    ControlType = 0;
    Action = 0;
    Reserved12 = 0;
    Reserved16 = 0;
    x = y = 0;
    Index = 0;
    Reserved26 = 0;
    IntValue = 0;
    Value = 0.0;
    Reserved72 = 0;
    // The grid fields have their own "no change" value, so an emptied record is not all zeros.
    GridRow = KorWenNoGridChange;
    GridAttribute = KorWenNoGridChange;
}
