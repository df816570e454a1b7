#include "include/tevkor/diagnostics.h"
#include "include/tevkor/general_utils.h"

#include <QMutex>
#include <QMutexLocker>

#include <set>

namespace Korvane::Diagnostic {

DumpStream::DumpStream(int category, int level) : m_category(category), m_level(level) {}

DumpStream::DumpStream(DumpStream&& other) noexcept
    : m_category(other.m_category), m_level(other.m_level), m_pending(std::move(other.m_pending)) {
    other.m_moved = true;
}

DumpStream::~DumpStream() {
    if (!m_moved && !m_pending.empty())
        EndLine();
}

DumpStream& DumpStream::operator<<(const std::string& text) {
    // Every line feed in the text ends a trace line, as an end of line would.
    for (char c : text) {
        if (c == '\n')
            EndLine();
        else
            m_pending += c;
    }
    return *this;
}

DumpStream& DumpStream::operator<<(const char* text) {
    return *this << std::string(text ? text : "");
}

DumpStream& DumpStream::operator<<(int number) {
    return *this << std::to_string(number);
}

DumpStream& DumpStream::EndLine() {
    QTR_traceModul(m_category, m_level, "%s", m_pending.c_str());
    m_pending.clear();
    return *this;
}

DumpStream DumpStreamAllocator::Allocate(int category, int level) {
    return DumpStream(category, level);
}

namespace {

struct Register {
    mutable QMutex mutex;
    std::multiset<const void*> live;
};

Register& Live() {
    static Register live;
    return live;
}

} // namespace

void CExceptionsManager::RegisterException(const void* exception) {
    QMutexLocker lock(&Live().mutex);
    Live().live.insert(exception);
}

void CExceptionsManager::UnregisterException(const void* exception) {
    QMutexLocker lock(&Live().mutex);
    const auto it = Live().live.find(exception);
    if (it != Live().live.end())
        Live().live.erase(it);
}

std::size_t CExceptionsManager::LiveExceptions() const {
    QMutexLocker lock(&Live().mutex);
    return Live().live.size();
}

CExceptionsManager& ExceptionsManager() {
    static CExceptionsManager manager;
    return manager;
}

} // namespace Korvane::Diagnostic
