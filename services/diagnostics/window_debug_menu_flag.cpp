/*
 * Answers whether a flag is set by asking an installed reader once and caching the result under a
 * mutex.
 */
#include "services/diagnostics/window_debug_menu_flag.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace WpfGuiHelpers {

namespace {

struct FlagState {
    QMutex mutex;
    std::function<int()> reader;
    std::optional<bool> cached;
};

FlagState& State() {
    static FlagState state;
    return state;
}

} // namespace

void WindowDebugMenuFlag::SetReader(std::function<int()> reader) {
    QMutexLocker lock(&State().mutex);
    State().reader = std::move(reader);
    State().cached.reset();
}

bool WindowDebugMenuFlag::IsOn() {
    FlagState& state = State();
    QMutexLocker lock(&state.mutex);
    // The reader runs with the mutex held, and that is not recursive, so it must not call back
    // into this class.
    if (!state.cached)
        state.cached = state.reader && state.reader() != 0;
    return *state.cached;
}

} // namespace WpfGuiHelpers
