#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/diagnostics.h"
#include "services/diagnostics/exception_context.h"

#include <boost/exception/exception.hpp>

#include <string>
#include <vector>

namespace Korvane::Diagnostic {

// The host's diagnostic exception: a name, a severity, the places it passed and Boost error information.
// Unless it was dumped on purpose or handed on by copying, it writes itself to the trace when it goes.
// Every instance is known to the host's exceptions manager while it lives.
class FORMLOOM_EXPORT BaseException : public virtual boost::exception {
public:
    // Severity 1 is information; any other value an error.
    static constexpr int SeverityInformation = 1;
    static constexpr int SeverityError = 2;
    // The width of the dashed lines around a dump.
    static constexpr int DumpRuleWidth = 77;

    explicit BaseException(std::string name, int severity = SeverityError);
    // Copies everything; the source no longer dumps itself, the copy does.
    BaseException(const BaseException& other);
    BaseException& operator=(const BaseException&) = delete;
    ~BaseException() override;

    // Adds the place the exception passed now.
    BaseException& AddContext(ExceptionContext context);
    const std::vector<ExceptionContext>& Contexts() const { return m_contexts; }
    const std::string& Name() const { return m_name; }
    int Severity() const { return m_severity; }
    bool DumpsOnDestruction() const { return m_dumpOnDestruction; }

    // A dump stream into the exceptions' trace: information level for severity 1, else error level.
    DumpStream ExcTrace() const;
    // "\nException stack:\n", then for each place an empty line and its file, function and line, the
    // labels right-aligned in widths that grow by 4 a place.
    std::string GetExceptionStack() const;
    // The Boost diagnostic information headed by `header`; empty when there is none.
    std::string GetErrorInfos(const std::string& header) const;
    // Writes the exception to the trace. With `preventDtorDump` it will not dump again when it goes, and
    // says first that it was caught.
    void DumpException(bool preventDtorDump);

private:
    std::vector<ExceptionContext> m_contexts;
    mutable bool m_dumpOnDestruction = true;
    std::string m_name;
    int m_severity;
};

// The host's end of line on a dump stream.
DumpStream& endl(DumpStream& stream);

} // namespace Korvane::Diagnostic
