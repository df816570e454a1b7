/*
 * Answers a message box request either through an installed handler or with a modal QMessageBox.
 * The handler is tried first, on the calling thread. Otherwise the box runs on the GUI thread:
 * directly when the caller is that thread, else through a blocking cross-thread call that fills in
 * a record on the caller's stack. HandlerLock() guards the handler slot, and KernelLock() the
 * look-up of the GUI thread.
 */
#include "platform/win/message_box.h"

#include "platform/win/thread_state.h"
#include "platform/win/wide_text.h"
#include "platform/win/window_handles.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <mutex>
#include <utility>
#include <vector>

namespace win {

namespace {

std::mutex& HandlerLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

MessageBoxHandler& Handler() {
    static auto* handler = new MessageBoxHandler;
    return *handler;
}

// The buttons of each MB_* type, in their order on screen, with their results.
std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(UINT type) {
    using B = QMessageBox;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{B::Ok, IDOK}, {B::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{B::Abort, IDABORT}, {B::Retry, IDRETRY}, {B::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{B::Yes, IDYES}, {B::No, IDNO}, {B::Cancel, IDCANCEL}};
    case MB_YESNO:
        return {{B::Yes, IDYES}, {B::No, IDNO}};
    case MB_RETRYCANCEL:
        return {{B::Retry, IDRETRY}, {B::Cancel, IDCANCEL}};
    // MB_OK and unknown types both end here, so the list is never empty and Show may use its
    // front.
    default:
        return {{B::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Passes the request in and the answer out through the single void* that Show receives. It points
// to the request without owning it, so both must outlive the call.
struct ShowCall {
    const MessageBoxRequest* request;
    int result = IDCANCEL;
};

void Show(void* context) {
    auto* call = static_cast<ShowCall*>(context);
    const MessageBoxRequest& request = *call->request;
    QWidget* owner = WidgetFromWindow(request.owner);
    QMessageBox box(owner ? owner->window() : nullptr);
    box.setTextFormat(Qt::PlainText); // host and user texts are never markup
    box.setText(request.text);
    box.setWindowTitle(request.caption);
    box.setIcon(IconOf(request.type));
    // With an owner only its window hierarchy is blocked; without one the whole application is.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    const auto buttons = ButtonsOf(request.type);
    QMessageBox::StandardButtons all;
    for (const auto& [button, result] : buttons)
        all |= button;
    box.setStandardButtons(all);
    // The default button is kept from bit 8 up: MB_DEFBUTTON2 is 0x100, which gives index 1, the
    // second button. An index past the list leaves the choice to Qt.
    const std::size_t defaultIndex = (request.type & MB_DEFMASK) >> 8;
    if (defaultIndex < buttons.size())
        box.setDefaultButton(buttons[defaultIndex].first);
    box.exec();
    // Gives NoButton when no button was clicked, which matches no entry below and leaves the
    // preset result.
    const auto pressed = box.standardButton(box.clickedButton());
    // Closing the box without a button counts as Cancel where there is one, else as the only button.
    call->result = buttons.size() == 1 ? buttons.front().second : IDCANCEL;
    for (const auto& [button, result] : buttons) {
        if (button == pressed)
            call->result = result;
    }
}

} // namespace

int MessageBoxW(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    const MessageBoxRequest request{owner, FromWide(text), FromWide(caption), type};
    // Copied under the lock and called outside it, so a handler may open another box or replace
    // itself without deadlocking.
    MessageBoxHandler handler;
    {
        std::lock_guard lock(HandlerLock());
        handler = Handler();
    }
    if (handler)
        return handler(request);
    ShowCall call{&request};
    detail::ThreadState& self = detail::ThreadState::Current();
    if (self.IsGuiThread()) {
        Show(&call);
        return call.result;
    }
    detail::ThreadState* gui = nullptr;
    {
        detail::KernelGuard lock(detail::KernelLock());
        gui = detail::ThreadState::Gui();
    }
    // Without a GUI thread there is nobody to ask.
    if (!gui || !detail::CallOnThread(*gui, &Show, &call))
        return IDCANCEL;
    return call.result;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard lock(HandlerLock());
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

ScopedMessageBoxHandler::ScopedMessageBoxHandler(MessageBoxHandler handler)
    : m_previous(SetMessageBoxHandler(std::move(handler))) {}

ScopedMessageBoxHandler::~ScopedMessageBoxHandler() {
    // Scopes must end in the reverse order of their start, since each puts back what it found on
    // entry.
    SetMessageBoxHandler(std::move(m_previous));
}

} // namespace win
