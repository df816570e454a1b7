#pragma once

#include "include/formloom/framework_startup.h"
#include "tests/engine/test_host_window.h"

namespace formloom::test {

// Starts the framework once for this test process, with a host main window that lives until the process
// ends. Returns that window.
inline win::HWND StartedFramework() {
    static TestHostWindow* window = [] {
        auto* w = new TestHostWindow();
        if (ZuvaduVadovezer_RequiresInitFramework())
            ZuvaduVadovezer_InitFramework(w->hwnd);
        return w;
    }();
    return window->hwnd;
}

} // namespace formloom::test
