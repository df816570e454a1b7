#pragma once

#include <sstream>

namespace Korvane::UtilityGeneral {

// The host's wide string stream: a standard wide string stream, virtually derived so that the host's
// stream classes can share it as a base.
class WStringStream : public virtual std::wstringstream {
public:
    WStringStream() = default;
    explicit WStringStream(const std::wstring& text) : std::wstringstream(text) {}
};

} // namespace Korvane::UtilityGeneral
