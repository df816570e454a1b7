#include "host/app/host_text.h"

#include "include/tevkor/language_texts.h"

#include <algorithm>
#include <array>

namespace host {

namespace {
// Host texts are short captions and sentences.
constexpr int TextCapacity = 256;
} // namespace

QString HostText(unsigned id) {
    std::array<wchar_t, TextCapacity> buffer{};
    const int length = ll_get_text(id, buffer.data(), TextCapacity);
    return QString::fromWCharArray(buffer.data(), std::max(length, 0));
}

} // namespace host
