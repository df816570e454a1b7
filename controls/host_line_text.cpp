/*
 * Copies a host text into a fixed stack buffer and hands it on as a QString.
 */
#include "controls/host_line_text.h"

#include "include/tevkor/language_texts.h"

#include <algorithm>
#include <array>

namespace KorvaneWpfControls {

namespace {

constexpr int TextCapacity = 256;

} // namespace

QString HostLineText(unsigned textId) {
    std::array<wchar_t, TextCapacity> buffer{};
    const int length = ll_get_text(textId, buffer.data(), TextCapacity);
    // A negative length becomes 0, because fromWCharArray reads -1 as "up to the terminator".
    return QString::fromWCharArray(buffer.data(), std::max(length, 0));
}

} // namespace KorvaneWpfControls
