#pragma once

#include <string>

namespace Korvane::Diagnostic {

// Where a diagnostic exception passed: one entry of its stack.
struct ExceptionContext {
    std::string file;
    std::string function;
    int line = 0;
};

} // namespace Korvane::Diagnostic
