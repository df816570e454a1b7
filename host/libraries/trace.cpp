#include "include/tevkor/general_utils.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>

namespace {

// Lines above this level are only for the sink a developer installs.
constexpr int kDefaultPrintedLevel = 4;

struct TraceState {
    std::mutex lock;
    QTR_TraceSink sink;
    static TraceState& Instance() {
        static TraceState state;
        return state;
    }
};

void DefaultSink(int category, int level, std::string_view text) {
    if (level <= kDefaultPrintedLevel)
        fmt::print(stderr, "[trace {}:{}] {}\n", category, level, text);
}

} // namespace

void QTR_traceModul(int category, int level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = QTR_FormatTrace(format, args);
    va_end(args);
    QTR_TraceSink sink;
    {
        TraceState& state = TraceState::Instance();
        std::lock_guard guard(state.lock);
        sink = state.sink;
    }
    if (sink)
        sink(category, level, text);
    else
        DefaultSink(category, level, text);
}

QTR_TraceSink QTR_SetTraceSink(QTR_TraceSink sink) {
    TraceState& state = TraceState::Instance();
    std::lock_guard guard(state.lock);
    std::swap(state.sink, sink);
    return sink;
}
