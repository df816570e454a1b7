/*
 * Converts between QString and wide text, by value or into a caller's buffer.
 */
#include "platform/win/wide_text.h"

#include <algorithm>

namespace win {

QString FromWide(const wchar_t* text) {
    return text ? QString::fromWCharArray(text) : QString();
}

std::wstring ToWide(const QString& text) {
    return text.toStdWString();
}

std::size_t CopyToBuffer(const QString& text, wchar_t* buffer, std::size_t size) {
    if (!buffer || size == 0)
        return 0;
    const std::wstring wide = text.toStdWString();
    // One place is kept for the zero: "Hello" into a size of 4 copies 3 characters.
    const std::size_t n = std::min(wide.size(), size - 1);
    std::copy_n(wide.data(), n, buffer);
    buffer[n] = L'\0';
    return n;
}

} // namespace win
