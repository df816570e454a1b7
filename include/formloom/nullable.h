#pragma once

#include <stdexcept>

// A value or nothing.
template <class T> class VQ_Nullable {
public:
    // Nothing.
    VQ_Nullable() = default;
    // A value.
    VQ_Nullable(const T& value) : m_hasValue(true), m_value(value) {}

    // True when a value is set.
    bool HasValue() const { return m_hasValue; }
    // The value when set, else `defaultIfNoValue`.
    T GetValueOrDefault(const T& defaultIfNoValue) const { return m_hasValue ? m_value : defaultIfNoValue; }
    // The value; reading an unset holder is a programming error.
    operator T() const {
        if (!m_hasValue)
            throw std::invalid_argument("VQ_Nullable: referencing a value which hasn't been set yet");
        return m_value;
    }

private:
    bool m_hasValue = false;
    T m_value{};
};
