/*
 * Carries a task record to the GUI thread inside a synchronous WM_COPYDATA message, and logs
 * exceptions raised by such tasks. The sender blocks until the window procedure has returned,
 * which is why the records can live on its stack.
 */
#include "engine/startup/gui_thread_task.h"

#include "include/tevkor/general_utils.h"
#include "platform/win/messages.h"
#include "platform/win/threads.h"
#include "platform/win/window_handles.h"

#include <QtGlobal>

#include <exception>

namespace {
// The channel waits as long as the GUI thread keeps responding.
constexpr win::UINT kSendFlags = win::SMTO_BLOCK | win::SMTO_NOTIMEOUTIFNOTHUNG;
constexpr win::UINT kSendTimeoutMs = 0x7FFFFFFF;
constexpr int kTraceCategory = 10;
constexpr int kTraceErrorLevel = 4;
} // namespace

namespace gui_channel {

// True means that the message was processed, not that the task succeeded: `result` is not looked
// at, and a task's exception goes to ReportTaskException instead.
bool SendTask(HWND target, TevSwitchToGUIThreadTaskData& data) {
    if (!win::IsWindow(target))
        return false;
    win::COPYDATASTRUCT copyData;
    copyData.dwData = kGuiThreadTaskDataWord;
    copyData.cbData = sizeof(TevSwitchToGUIThreadTaskData);
    copyData.lpData = &data;
    // The window procedure runs only payloads of sends in progress.
    TevKor_GuiSends::ScopedSend inFlight(&data);
    win::DWORD_PTR result = 0;
    if (!win::SendMessageTimeoutW(target, win::WM_COPYDATA, 0, reinterpret_cast<win::LPARAM>(&copyData),
                                  kSendFlags, kSendTimeoutMs, &result)) {
        (void)win::GetLastError();
        return false;
    }
    return true;
}

// A null `error` or a thrown object not derived from std::exception is reported as "unknown
// exception".
void ReportTaskException(const char* where, const std::exception_ptr& error) {
    const char* what = "unknown exception";
    std::string text;
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Copied because `e` ends with this handler, while `what` is still read below it.
        text = e.what();
        what = text.c_str();
    } catch (...) {
    }
    QTR_traceModul(kTraceCategory, kTraceErrorLevel, "%s: %s", where, what);
    qWarning("%s raised an exception: %s", where, what);
}

} // namespace gui_channel
