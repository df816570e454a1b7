#pragma once

#include "platform/export.h"

#include <QString>

#include <exception>
#include <optional>
#include <vector>

namespace runtime {

// One exception of a chain: the outermost has depth 0, the exception it wraps depth 1, and so on.
struct ExceptionLevel {
    int depth = 0;
    QString typeName; // e.g. "runtime::FileNotFoundException"; "unknown" for what is not a std::exception
    QString message;
    std::optional<int> errorNumber; // from ErrorNumber error information
    QString context;                // from ErrorContext error information
};

// Walks an exception and the exceptions nested in it (std::nested_exception, as TargetInvocationException
// and std::throw_with_nested build them), outermost first. A null pointer gives an empty chain.
PLATFORM_EXPORT std::vector<ExceptionLevel> ExceptionChain(const std::exception_ptr& error);
PLATFORM_EXPORT std::vector<ExceptionLevel> ExceptionChain(const std::exception& error);

// The chain as text, one line per level, inner levels indented by two spaces each:
//   runtime::TargetInvocationException: Exception has been thrown by the target of an invocation.
//     runtime::IOException: cannot write (error 5, GuiPersistence/Main.xml)
PLATFORM_EXPORT QString DescribeExceptionChain(const std::vector<ExceptionLevel>& chain);

// Calls `visit` for every level of the chain, outermost first: the usual way to log an error fully.
template <class Visit> void IterateExceptions(const std::exception& error, Visit&& visit) {
    for (const ExceptionLevel& level : ExceptionChain(error))
        visit(level);
}

} // namespace runtime
