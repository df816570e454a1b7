#pragma once

#include "include/formloom/formloom_export.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Grid row and attribute of an action record when no attribute-grid change happened.
inline constexpr std::int32_t KorWenNoGridChange = -1000;

// One user action reported to legacy code. Shared with native modules: the layout is fixed. The two byte
// blocks are array-new'ed, start with their size in bytes as a 32-bit int, and are owned by the record;
// copies duplicate them.
class FORMLOOM_EXPORT KORWEN_TransferActionData {
public:
    // Empty text, every scalar as after clear().
    KORWEN_TransferActionData();
    KORWEN_TransferActionData(const KORWEN_TransferActionData& other);
    // Deep copy; safe for self-assignment.
    KORWEN_TransferActionData& operator=(const KORWEN_TransferActionData& other);
    ~KORWEN_TransferActionData();

    // Frees both blocks, zeroes the scalars, empties the text, sets grid row and attribute to -1000.
    void clear();

    std::int16_t Ablauf;
    std::int16_t Bereich;
    std::int32_t ControlType; // KorWEN_TypeItem as reported
    std::int32_t Action;      // KorWEN_ActionType
    std::int32_t Reserved12;
    std::int32_t Reserved16;
    std::int16_t x; // mouse position, clamped into the control
    std::int16_t y;
    std::int16_t Index; // selection index
    std::int16_t Reserved26;
    std::int32_t IntValue; // scroll bar or slider value
    double Value;          // the same value
    std::wstring Text;
    std::int32_t Reserved72;
    std::uint8_t* FirstBlock;
    std::uint8_t* SecondBlock;
    std::int32_t GridRow;       // KorWenNoGridChange when none
    std::int32_t GridAttribute; // column kind; KorWenNoGridChange when none
};

static_assert(sizeof(KORWEN_TransferActionData) == 104);
static_assert(offsetof(KORWEN_TransferActionData, ControlType) == 4 &&
              offsetof(KORWEN_TransferActionData, Action) == 8);
static_assert(offsetof(KORWEN_TransferActionData, x) == 20 &&
              offsetof(KORWEN_TransferActionData, Index) == 24);
static_assert(offsetof(KORWEN_TransferActionData, IntValue) == 28 &&
              offsetof(KORWEN_TransferActionData, Value) == 32);
static_assert(offsetof(KORWEN_TransferActionData, Text) == 40 &&
              offsetof(KORWEN_TransferActionData, Reserved72) == 72);
static_assert(offsetof(KORWEN_TransferActionData, FirstBlock) == 80);
static_assert(offsetof(KORWEN_TransferActionData, SecondBlock) == 88);
static_assert(offsetof(KORWEN_TransferActionData, GridRow) == 96);
static_assert(offsetof(KORWEN_TransferActionData, GridAttribute) == 100);
