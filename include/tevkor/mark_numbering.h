#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's mark numbers of precast elements: a schema writes each mark from fixed text and one running
// number.
namespace Korvane::MarkNumbering {

class TEVKOR_EXPORT MarkNumberHandling {
public:
    // The longest schema.
    static constexpr std::size_t MaxSchemaLength = 64;

    // A schema holds exactly one run of '#' (the running number, one '#' a digit, at most 6) and otherwise
    // letters, digits, blanks and the separators - _ . /; it is at most MaxSchemaLength long. "W-###" and
    // "##a" are valid, "W-#-#" and "W*#" are not.
    static bool IsMarkNumberSchemaValid(const std::wstring& schema);
};

} // namespace Korvane::MarkNumbering
