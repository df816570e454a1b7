#pragma once

#include "include/formloom/formloom_export.h"

#include <cstdint>

// Bytes carried by a legacy item record (an item's image): a length and a buffer the record owns,
// allocated with array new.
class FORMLOOM_EXPORT KORWEN_RawData {
public:
    KORWEN_RawData() = default;
    KORWEN_RawData(const KORWEN_RawData& other);
    KORWEN_RawData& operator=(const KORWEN_RawData& other);
    // Takes the bytes over; `other` is left empty.
    KORWEN_RawData(KORWEN_RawData&& other) noexcept;
    KORWEN_RawData& operator=(KORWEN_RawData&& other) noexcept;
    ~KORWEN_RawData();

    // Replaces the bytes by a copy of `length` bytes at `bytes` (none when null or 0).
    void SetRawData(std::uint64_t length, const void* bytes);
    // The bytes, null when none.
    const std::uint8_t* GetRawData() const { return m_bytes; }
    // Their number.
    std::uint64_t GetRawDataLength() const { return m_length; }

private:
    std::uint64_t m_length = 0;
    std::uint8_t* m_bytes = nullptr;
};
static_assert(sizeof(KORWEN_RawData) == 16);
