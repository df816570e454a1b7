/*
 * Sends debug text to one process-wide sink, or to stderr while none is installed, with a single
 * mutex guarding both the sink and the writing.
 */
#include "platform/win/debug_output.h"

#include "platform/win/wide_text.h"

#include <cstdio>
#include <mutex>

namespace win {

namespace {

std::mutex& SinkLock() {
    // Never deleted, so that static destructors can still write at exit.
    static auto* lock = new std::mutex;
    return *lock;
}

DebugOutputSink& Sink() {
    static auto* sink = new DebugOutputSink;
    return *sink;
}

} // namespace

void OutputDebugStringW(const wchar_t* text) {
    if (!text)
        return;
    const QString line = FromWide(text);
    std::lock_guard lock(SinkLock());
    if (Sink()) {
        // The lock is held during the call, so a sink must not call back into this channel.
        Sink()(line);
        return;
    }
    std::fputs(line.toUtf8().constData(), stderr);
    if (!line.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stderr);
}

DebugOutputSink SetDebugOutputSink(DebugOutputSink sink) {
    std::lock_guard lock(SinkLock());
    DebugOutputSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

} // namespace win
