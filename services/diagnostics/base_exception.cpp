/*
 * Keeps a diagnostic exception registered with the host's manager for its lifetime and writes it
 * to the trace at most once on destruction. Contexts gathered on the way up form the stack part of
 * the dump, and a flag passed from copy to copy decides which instance writes it.
 */
#include "services/diagnostics/base_exception.h"

#include <boost/exception/diagnostic_information.hpp>

#include <iomanip>
#include <sstream>

namespace Korvane::Diagnostic {

namespace {

constexpr int FirstLabelWidth = 10;
// "Function: " is four characters longer than "File: " and "Line: ", so its field is four wider
// and all three labels start in the same column: 4 for the first place, 8 for the second.
constexpr int LabelWidthStep = 4;

} // namespace

BaseException::BaseException(std::string name, int severity) : m_name(std::move(name)), m_severity(severity) {
    ExceptionsManager().RegisterException(this);
}

BaseException::BaseException(const BaseException& other)
    : boost::exception(other), m_contexts(other.m_contexts), m_dumpOnDestruction(other.m_dumpOnDestruction),
      m_name(other.m_name), m_severity(other.m_severity) {
    // The flag is mutable so that a const source can give it up. It must be cleared after the
    // initializer has copied it, or neither object would dump.
    other.m_dumpOnDestruction = false;
    ExceptionsManager().RegisterException(this);
}

BaseException::~BaseException() {
    if (m_dumpOnDestruction) {
        try {
            DumpException(false);
        } catch (...) {
            // A destructor never throws; the trace is lost then.
        }
    }
    // Each instance, copies included, registered its own address, so each must take it out again,
    // after the dump.
    ExceptionsManager().UnregisterException(this);
}

BaseException& BaseException::AddContext(ExceptionContext context) {
    m_contexts.push_back(std::move(context));
    return *this;
}

DumpStream BaseException::ExcTrace() const {
    return DumpStreamAllocator::Allocate(catTraceException,
                                         m_severity == SeverityInformation ? traceInfo : traceError);
}

std::string BaseException::GetExceptionStack() const {
    std::ostringstream out;
    out << "\nException stack:\n";
    int width = FirstLabelWidth;
    for (const ExceptionContext& context : m_contexts) {
        out << '\n'
            << std::setw(width) << "File: " << context.file << '\n'
            << std::setw(width + LabelWidthStep) << "Function: " << context.function << '\n'
            << std::setw(width) << "Line: " << context.line << '\n';
        width += LabelWidthStep;
    }
    return out.str();
}

std::string BaseException::GetErrorInfos(const std::string& header) const {
    const char* info = boost::exception_detail::get_diagnostic_information(*this, header.c_str());
    // A null result becomes an empty string, which tells DumpException to keep its own heading.
    return info ? std::string(info) : std::string();
}

void BaseException::DumpException(bool preventDtorDump) {
    DumpStream stream = ExcTrace();
    if (preventDtorDump) {
        // Cleared before anything is written, so the destructor stays silent even if the output
        // below throws.
        m_dumpOnDestruction = false;
        stream << "Exception " << m_name << " caught.";
        endl(stream);
    }
    const std::string rule(size_t(DumpRuleWidth), '-');
    std::string block = "\n" + rule + "\nDUMPING CONTENT OF " + m_name + ": \n";
    // The error information repeats the header it is given in front of its own text.
    const std::string infos = GetErrorInfos(block);
    if (!infos.empty())
        block = infos;
    block += GetExceptionStack() + rule;
    stream << block;
    endl(stream);
    endl(stream);
}

DumpStream& endl(DumpStream& stream) {
    return stream.EndLine();
}

} // namespace Korvane::Diagnostic
