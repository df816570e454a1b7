#pragma once

#include "engine/startup/korvane_process_state.h"
#include "include/formloom/framework_startup.h"
#include "include/tevkor/gui_dispatch.h"
#include "tests/engine/test_host_window.h"

namespace formloom::test {

// Starts the framework once for this test process, with a host main window that lives until the process
// ends, and the host's GUI dispatcher on this thread. Returns the main window the framework keeps: every
// test of the process shares it, since start-up state is never reset.
inline win::HWND StartedFramework() {
    static const win::HWND main = [] {
        GuiDispatch_AttachToCurrentThread();
        // Held by a static, so the window stays reachable for the leak checker until the process ends.
        static TestHostWindow* const window = new TestHostWindow();
        if (ZuvaduVadovezer_RequiresInitFramework())
            ZuvaduVadovezer_InitFramework(window->hwnd);
        return KorvaneProcessState::MainWindow();
    }();
    return main;
}

} // namespace formloom::test
