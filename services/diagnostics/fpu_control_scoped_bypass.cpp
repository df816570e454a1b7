/*
 * Switches a thread to the default floating-point environment and puts the earlier one back when
 * its last bypass is undone. Nesting counts and saved environments live in a process-wide table
 * keyed by thread, while each scope object counts only the bypasses it still has to undo.
 */
#include "services/diagnostics/fpu_control_scoped_bypass.h"

#include <cfenv>
#include <map>
#include <mutex>
#include <pthread.h>

namespace WpfGuiHelpers {

namespace {

struct ThreadState {
    int nesting = 0;
    int lostUndos = 0; // undos that a scope could not perform because it ended on another thread
    std::fenv_t saved{};
};

// Process-wide, keyed by thread id; the mutex serialises every use.
struct Tables {
    std::mutex mutex;
    std::map<unsigned long, ThreadState> threads;
};

Tables& State() {
    static Tables tables;
    return tables;
}

unsigned long CurrentThread() {
    return static_cast<unsigned long>(pthread_self());
}

} // namespace

FPUControlScopedBypass::FPUControlScopedBypass(bool bDoInitialBypass) {
    if (bDoInitialBypass)
        DoBypass();
}

FPUControlScopedBypass::~FPUControlScopedBypass() {
    // DoBypass may have been called several times, so every bypass still open is undone here.
    while (m_ownBypasses > 0)
        Undo(true);
}

void FPUControlScopedBypass::DoBypass() {
    Tables& tables = State();
    std::lock_guard lock(tables.mutex);
    const unsigned long thread = CurrentThread();
    ThreadState& state = tables.threads[thread];
    // Only the step from 0 to 1 saves; saving again when nested would replace the host's
    // environment with the default one.
    if (++state.nesting == 1) {
        std::fegetenv(&state.saved);
        std::fesetenv(FE_DFL_ENV);
    }
    m_threadId = thread;
    ++m_ownBypasses;
}

void FPUControlScopedBypass::UndoBypass() {
    if (m_ownBypasses > 0)
        Undo(false);
}

void FPUControlScopedBypass::Undo(bool fromDestructor) {
    --m_ownBypasses;
    Tables& tables = State();
    std::lock_guard lock(tables.mutex);
    const unsigned long thread = CurrentThread();
    if (fromDestructor && thread != m_threadId) {
        // The floating-point environment belongs to a thread and cannot be restored from another,
        // so the undo is only noted for the thread that made the bypass.
        ++tables.threads[m_threadId].lostUndos;
        return;
    }
    auto found = tables.threads.find(thread);
    if (found == tables.threads.end())
        return;
    ThreadState& state = found->second;
    int count = state.nesting;
    if (thread == m_threadId) {
        // With nesting 2 and one lost undo, this undo takes 2 - 1 - 1 = 0 and restores.
        count -= state.lostUndos;
        state.lostUndos = 0;
    }
    count = std::max(0, count - 1);
    state.nesting = count;
    if (count == 0) {
        std::feclearexcept(FE_ALL_EXCEPT);
        std::fesetenv(&state.saved);
        // The saved environment brings back the exception flags set when it was saved, so they are
        // cleared once more.
        std::feclearexcept(FE_ALL_EXCEPT);
        // Without an entry the thread's next bypass starts at 0 and saves afresh.
        tables.threads.erase(found);
    }
}

int FPUControlScopedBypass::NestingCount() {
    Tables& tables = State();
    std::lock_guard lock(tables.mutex);
    const auto found = tables.threads.find(CurrentThread());
    return found == tables.threads.end() ? 0 : found->second.nesting;
}

} // namespace WpfGuiHelpers
