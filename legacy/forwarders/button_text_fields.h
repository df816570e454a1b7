#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>

// Texts inside the host's fixed record: UTF-16, NUL-terminated when shorter than the field, never read
// past the field.
namespace NativeCallForwarders::ButtonTextFields {

template <std::size_t N> QString Read(const char16_t (&field)[N]) {
    const auto end = std::find(field, field + N, u'\0');
    return QString::fromUtf16(field, end - field);
}

// Copies the text with its NUL when it is shorter than the field; otherwise leaves the field. True when
// written.
template <std::size_t N> bool WriteWhenFits(char16_t (&field)[N], const QString& text) {
    if (std::size_t(text.size()) >= N)
        return false;
    std::copy(text.utf16(), text.utf16() + text.size(), field);
    field[text.size()] = u'\0';
    return true;
}

} // namespace NativeCallForwarders::ButtonTextFields
