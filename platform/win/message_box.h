#pragma once

// The platform message box, and the one seam through which tests answer it.

#include "platform/export.h"
#include "platform/win/types.h"

#include <QString>

#include <functional>

namespace win {

// One question as the caller asked it.
struct MessageBoxRequest {
    HWND owner = nullptr;
    QString text;
    QString caption;
    UINT type = MB_OK; // MB_* buttons, icon and default button
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Asks the question and returns the button pressed (IDOK, IDCANCEL, IDYES, ...). With a handler installed
// the handler answers; otherwise a modal QMessageBox with plain text shows, owned by the owner's window,
// on the GUI thread (a call from another thread waits for it there).
PLATFORM_EXPORT int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);
// Installs the handler that answers every message box and returns the previous one; empty shows real boxes.
PLATFORM_EXPORT MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Installs a handler for its own lifetime and puts the previous one back afterwards.
class PLATFORM_EXPORT ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler);
    ~ScopedMessageBoxHandler();
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler m_previous;
};

} // namespace win
