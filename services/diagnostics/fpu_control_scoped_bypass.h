#pragma once

#include "include/formloom/formloom_export.h"

namespace WpfGuiHelpers {

// Resets the floating-point environment for WPF work started from host code (which may run with its own
// rounding or exception masks) and restores it afterwards. Bypasses nest per thread: the outermost saves
// and resets, the last undo restores. The saved environment is kept per thread, so whichever scope ends
// last restores what the first one saved. A scope undoes only bypasses it made, each once. A scope ended
// on another thread restores nothing there; the next undo on its own thread makes up for it.
class FORMLOOM_EXPORT FPUControlScopedBypass {
public:
    explicit FPUControlScopedBypass(bool bDoInitialBypass = true);
    ~FPUControlScopedBypass();
    FPUControlScopedBypass(const FPUControlScopedBypass&) = delete;
    FPUControlScopedBypass& operator=(const FPUControlScopedBypass&) = delete;

    // Enters one more bypass on the current thread.
    void DoBypass();
    // Leaves one bypass this scope made; does nothing when it has none left.
    void UndoBypass();

    // The current thread's nesting count (for diagnostics).
    static int NestingCount();

private:
    void Undo(bool fromDestructor);

    unsigned long m_threadId = 0; // 0 until a bypass
    int m_ownBypasses = 0;
};

} // namespace WpfGuiHelpers
