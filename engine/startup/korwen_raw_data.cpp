/*
 * Owns a byte buffer with its length and gives each copy its own buffer, while moves hand the
 * buffer over and leave the source empty.
 */
#include "include/formloom/korwen_raw_data.h"

#include <algorithm>
#include <utility>

// SetRawData frees the current buffer, so m_bytes must already be null when this body runs.
KORWEN_RawData::KORWEN_RawData(const KORWEN_RawData& other) {
    SetRawData(other.m_length, other.m_bytes);
}

KORWEN_RawData& KORWEN_RawData::operator=(const KORWEN_RawData& other) {
    if (this == &other)
        return *this;
    SetRawData(other.m_length, other.m_bytes);
    return *this;
}

KORWEN_RawData::KORWEN_RawData(KORWEN_RawData&& other) noexcept
    : m_length(std::exchange(other.m_length, 0)), m_bytes(std::exchange(other.m_bytes, nullptr)) {}

KORWEN_RawData& KORWEN_RawData::operator=(KORWEN_RawData&& other) noexcept {
    if (this != &other) {
        delete[] m_bytes;
        m_length = std::exchange(other.m_length, 0);
        m_bytes = std::exchange(other.m_bytes, nullptr);
    }
    return *this;
}

KORWEN_RawData::~KORWEN_RawData() {
    delete[] m_bytes;
}

// Keeps length and pointer in step: null bytes with length 5 are stored as null and 0. The copy is
// made before the old buffer is freed, so `bytes` may point into this object's own buffer.
void KORWEN_RawData::SetRawData(std::uint64_t length, const void* bytes) {
    std::uint8_t* copy = nullptr;
    if (bytes && length > 0) {
        copy = new std::uint8_t[length];
        std::copy_n(static_cast<const std::uint8_t*>(bytes), length, copy);
    } else {
        length = 0;
    }
    delete[] m_bytes;
    m_bytes = copy;
    m_length = length;
}
