#pragma once

#include "include/tevkor/gui_send_registry.h"
#include "platform/win/types.h"
#include "platform/win/window_handles.h"

#include <QString>

namespace formloom::test {

// A host main window for the framework's tests: a native window of the GUI thread whose procedure runs
// GUI-thread task messages as the host's main window does. `executed` counts the tasks it ran.
struct TestHostWindow {
    win::HWND hwnd = nullptr;
    int executed = 0;

    TestHostWindow() {
        hwnd = win::CreateNativeWindow(QStringLiteral("TestHostMainWindow"), QStringLiteral("host"), nullptr,
                                       [this](win::HWND h, win::UINT message, win::WPARAM w, win::LPARAM l) {
                                           if (message == win::WM_COPYDATA) {
                                               const auto* data =
                                                   reinterpret_cast<const win::COPYDATASTRUCT*>(l);
                                               if (TevKor_GuiSends::ExecuteTaskMessage(data))
                                                   ++executed;
                                               return win::LRESULT(0);
                                           }
                                           return win::DefWindowProcW(h, message, w, l);
                                       });
    }
    ~TestHostWindow() {
        if (win::IsWindow(hwnd))
            win::DestroyWindow(hwnd);
    }
    TestHostWindow(const TestHostWindow&) = delete;
    TestHostWindow& operator=(const TestHostWindow&) = delete;
};

} // namespace formloom::test
