#pragma once

#include "include/tevkor/tevkor_export.h"

#include <cstddef>
#include <string>

// The host's diagnostics: dump streams into the trace and the register of live diagnostic exceptions.
namespace Korvane::Diagnostic {

// The trace category of exception dumps.
constexpr int catTraceException = 12;
// Trace levels: errors are always written, information only at a higher threshold.
constexpr int traceError = 1;
constexpr int traceInfo = 10;

// Collects text and writes it to the trace, one trace line per end of line; what is left when the
// stream goes is written too.
class TEVKOR_EXPORT DumpStream {
public:
    DumpStream(int category, int level);
    DumpStream(DumpStream&& other) noexcept;
    ~DumpStream();
    DumpStream(const DumpStream&) = delete;
    DumpStream& operator=(const DumpStream&) = delete;
    DumpStream& operator=(DumpStream&&) = delete;

    DumpStream& operator<<(const std::string& text);
    DumpStream& operator<<(const char* text);
    DumpStream& operator<<(int number);
    // Ends the current line: it goes to the trace.
    DumpStream& EndLine();

    int Category() const { return m_category; }
    int Level() const { return m_level; }

private:
    int m_category;
    int m_level;
    std::string m_pending;
    bool m_moved = false;
};

// Hands out dump streams.
class TEVKOR_EXPORT DumpStreamAllocator {
public:
    static DumpStream Allocate(int category, int level);
};

// Keeps count of the diagnostic exceptions alive, so that a dump can tell what else is in flight.
class TEVKOR_EXPORT CExceptionsManager {
public:
    void RegisterException(const void* exception);
    void UnregisterException(const void* exception);
    // How many are registered now.
    std::size_t LiveExceptions() const;
};

// The process's manager.
TEVKOR_EXPORT CExceptionsManager& ExceptionsManager();

} // namespace Korvane::Diagnostic
